# The headers that every file of the game reads are precompiled, and ccache is used if present.

set(LIBRARY_HEADERS
    <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <variant> <vector> <boost/describe.hpp> <fmt/format.h>)
set(GAME_HEADERS ${LIBRARY_HEADERS} <core/prelude.hpp> <platform/scene/stage.hpp>)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
