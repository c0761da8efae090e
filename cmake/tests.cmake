find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
enable_testing()

# LONG lists test filters for the tests that play for long, the longest first. They are started
# first, so that a run that knows no test's time yet, as on a clean checkout, does not end waiting
# on one started last.
function(add_test_program name)
  cmake_parse_arguments(TEST "" "" "FOLDERS;LIBRARIES;LONG" ${ARGN})
  list(TRANSFORM TEST_FOLDERS PREPEND tests/)
  sources_in(sources ${TEST_FOLDERS})
  add_program(${name} SOURCES ${sources} LIBRARIES test_support ${TEST_LIBRARIES} GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM test_support)
  list(LENGTH TEST_LONG cost)
  foreach(filter ${TEST_LONG})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER ${filter}
                         PROPERTIES TIMEOUT 900 COST ${cost})
    math(EXPR cost "${cost} - 1")
  endforeach()
  list(JOIN TEST_LONG ":" long)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "*-${long}"
                       PROPERTIES TIMEOUT 900)
endfunction()

sources_in(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC driver GTest::gmock)
target_precompile_headers(test_support PRIVATE ${LIBRARY_HEADERS} <gmock/gmock.h> <platform/runtime.hpp>
                          <platform/storage/save_codec.hpp> <platform/ui/element.hpp>)

add_test_program(platform_tests FOLDERS platform)
target_include_directories(platform_tests PRIVATE ${SDL_INCLUDE_DIRS})
add_test_program(table_tests FOLDERS tables LIBRARIES tables)
add_test_program(game_tests FOLDERS core kingdom economy clerks office shop app whole_game
                 LIBRARIES playtesting LONG EveryTable/TableEdits.* DamagedFile.*:Kills.*)

# Tests of what is built, as a user meets it. Each script is given the build folder.
file(GLOB scripts CONFIGURE_DEPENDS tests/programs/*.sh)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  add_test(NAME Programs.${name} COMMAND ${BASH} ${script} ${PROJECT_BINARY_DIR})
  set_tests_properties(Programs.${name} PROPERTIES TIMEOUT 900)
endforeach()
add_test(NAME Assets.sound
         COMMAND ${BASH} ${PROJECT_SOURCE_DIR}/tests/assets/check_sound.sh ${ASSET_DIR})
add_test(NAME Assets.sprites COMMAND ${BASH} ${PROJECT_SOURCE_DIR}/tests/assets/check_sprites.sh
                                     ${ASSET_SOURCE}/art ${ASSET_DIR})

sources_in(sources tools/benchmarks)
add_program(benchmarks SOURCES ${sources}
            LIBRARIES playtesting PkgConfig::SDL benchmark::benchmark_main)
target_include_directories(benchmarks PRIVATE tests)

add_program(empty_window SOURCES tools/footprint/empty_window.cpp LIBRARIES PkgConfig::SDL)
target_include_directories(empty_window PRIVATE tools)
target_link_options(empty_window PRIVATE LINKER:--as-needed)
add_program(footprint SOURCES tools/footprint/main.cpp tools/footprint/trials.cpp
            LIBRARIES playtesting)
add_dependencies(footprint empty_window)
