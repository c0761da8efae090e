# Builds assets/ into the folder that the game reads. Each source is one job, done again only when
# it or something it draws on has changed.

set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
find_program(BASH bash REQUIRED)

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS ${ASSET_SOURCE}/art/*.svg)
foreach(sheet ${sheets})
  file(RELATIVE_PATH name ${ASSET_SOURCE} ${sheet})
  cmake_path(GET sheet PARENT_PATH folder)
  file(GLOB neighbours ${folder}/*.svg)
  string(MAKE_C_IDENTIFIER ${name} stamp)
  set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${stamp}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${BASH} ${ASSET_TOOLS}/render_sheet.sh ${sheet} ${ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${neighbours} ${ASSET_TOOLS}/render_sheet.sh
    COMMENT "Drawing ${name}" VERBATIM)
  list(APPEND built_assets ${stamp})
endforeach()

# Makes <folder>/<name><extension> of every file that matches, with the script if one is given.
function(build_assets pattern folder extension)
  file(GLOB sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/${pattern})
  set(script ${ARGN})
  set(command ${CMAKE_COMMAND} -E copy)
  if(script)
    set(command ${BASH} ${script})
  endif()
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    add_custom_command(
      OUTPUT ${ASSET_DIR}/${folder}${name}${extension}
      COMMAND ${command} ${source} ${ASSET_DIR}/${folder}${name}${extension}
      DEPENDS ${source} ${script} VERBATIM)
    list(APPEND built_assets ${ASSET_DIR}/${folder}${name}${extension})
  endforeach()
  set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

build_assets(music/*.abc Music/ .ogg ${ASSET_TOOLS}/render_music.sh)
build_assets(effects/*.sfx Effects/ .wav ${ASSET_TOOLS}/render_effect.sh)
build_assets(pages/*.html Pages/ .html)
build_assets(tables/*.tsv tables/ .tsv)
build_assets(settings.json "" .json)

find_file(FARSHORE_FONT NotoSansCJK-Bold.ttc REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk google-noto-sans-cjk-fonts)
file(MAKE_DIRECTORY ${ASSET_DIR})
file(CREATE_LINK ${FARSHORE_FONT} ${ASSET_DIR}/font.ttc SYMBOLIC)

add_custom_target(assets DEPENDS ${built_assets})
