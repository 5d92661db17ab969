# The browser build (configured with emcmake; `make web`): the game alone, as one page with its script, its
# WebAssembly and its data package, written to the folder above this build tree. The libraries come from
# scripts/build-web-deps.sh (MEADOW_WEB_PREFIX); the header-only ones and the OpenGL declarations from the
# host's Debian packages, linked into the build tree so that no other host header is seen.
set(MEADOW_WEB_PREFIX "" CACHE PATH "Where scripts/build-web-deps.sh installed the browser build's libraries")
set(MEADOW_WEB_SITE "${CMAKE_BINARY_DIR}/.." CACHE PATH "Where the page and its files are written")
if(NOT MEADOW_WEB_PREFIX OR NOT EXISTS "${MEADOW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "MEADOW_WEB_PREFIX must name the libraries built by scripts/build-web-deps.sh")
endif()
get_filename_component(MEADOW_WEB_SITE "${MEADOW_WEB_SITE}" ABSOLUTE)

set(host ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host}/GL)
foreach(dir nlohmann glm)
  if(NOT EXISTS ${host}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host}/${dir} SYMBOLIC)
  endif()
endforeach()
configure_file(/usr/include/GL/glcorearb.h ${host}/GL/glcorearb.h COPYONLY)

add_compile_options(-Wall -Wextra -fexceptions)
add_compile_definitions(MEADOWSTEP_VERSION="${PROJECT_VERSION}" GLM_FORCE_XYZW_ONLY MEADOW_NO_THREADS
  MEADOW_NO_FONTCONFIG MEADOW_NO_SOUND_FONTS)

file(GLOB_RECURSE web_srcs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/engine/*.cpp ${CMAKE_SOURCE_DIR}/src/framework/*.cpp ${CMAKE_SOURCE_DIR}/src/game/*.cpp
  ${CMAKE_SOURCE_DIR}/src/solver/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(FILTER web_srcs EXCLUDE REGEX ".*/main\\.cpp$")
add_executable(meadowstep ${web_srcs} ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_include_directories(meadowstep PRIVATE ${CMAKE_SOURCE_DIR}/src)
# Plain -I, searched before Emscripten's own SDL 1 headers.
target_include_directories(meadowstep PRIVATE ${MEADOW_WEB_PREFIX}/include/SDL2 ${MEADOW_WEB_PREFIX}/include
  ${MEADOW_WEB_PREFIX}/include/freetype2 ${MEADOW_WEB_PREFIX}/include/harfbuzz)
target_include_directories(meadowstep SYSTEM PRIVATE ${host})
# The headers nearly every file reads, parsed once: the build takes about half the time on a two-core machine.
target_precompile_headers(meadowstep PRIVATE <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <memory> <string> <vector> <functional> <map> <unordered_map> <filesystem> <optional>)
set(lib ${MEADOW_WEB_PREFIX}/lib)
target_link_libraries(meadowstep PRIVATE ${lib}/libSDL2_ttf.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a
  ${lib}/libSDL2_mixer.a ${lib}/libSDL2.a ${lib}/libpng16.a ${lib}/libz.a ${lib}/libcrypto.a)

# The data package: the game's data and the faces that come with the page. The Chinese, Japanese and Korean
# faces stay beside it and are fetched when a text first needs them.
set(stage ${CMAKE_BINARY_DIR}/stage)
set(FONT_LATIN /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(FONT_THAI /usr/share/fonts/truetype/tlwg/Loma.ttf)
set(FONT_CJK /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
set(FONT_KOREAN /usr/share/fonts/truetype/nanum/NanumGothic.ttf)
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
add_custom_command(OUTPUT ${stage}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/Levels ${stage}/Levels
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/config ${stage}/config
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/texts ${stage}/texts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/music ${stage}/music
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/pages ${stage}/pages
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_LATIN} ${FONT_THAI} ${stage}/fonts/
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MEADOW_WEB_SITE}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_CJK} ${FONT_KOREAN} ${MEADOW_WEB_SITE}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/pages ${MEADOW_WEB_SITE}/pages
  COMMAND ${CMAKE_COMMAND} -E touch ${stage}.stamp
  DEPENDS ${data_files}
  COMMENT "Staging the browser build's data")
add_custom_target(web_data DEPENDS ${stage}.stamp)
add_dependencies(meadowstep web_data)

set(web ${CMAKE_SOURCE_DIR}/web)
set_target_properties(meadowstep PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${MEADOW_WEB_SITE}
  LINK_DEPENDS "${stage}.stamp;${web}/shell.html;${web}/pre.js")
target_link_options(meadowstep PRIVATE -fexceptions
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
  # SDL's audio resumes the page's sound on the first touch or key, and calls back through dynCall.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_meadow_command\",\"_meadow_cell\",\"_meadow_fonts_arrived\",\"_meadow_store_failed\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"UTF8ToString\"]"
  --shell-file ${web}/shell.html --pre-js ${web}/pre.js
  --preload-file ${stage}@/game)
