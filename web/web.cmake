# The browser build (emcmake cmake, from `make web`): the runtime, the game and
# the SDL backend built for WebAssembly with the libraries of web/libs.sh, the
# browser backend beside it (src/platform/web), and the page around them.
#
# Inputs: PURLO_WEB_LIBS (the libraries' prefix), PURLO_WEB_ART (the pictures
# and sounds the native art tool drew, packed by web/pack_art.py), PURLO_WEB_FONTS
# (the cut fonts).

foreach(v PURLO_WEB_LIBS PURLO_WEB_ART PURLO_WEB_FONTS)
  if(NOT ${v})
    message(FATAL_ERROR "${v} is not set (build the browser version with `make web`)")
  endif()
endforeach()

# Where the game finds its data inside the page (the preloaded files below).
set(PURLO_ASSET_SRC /data)
set(PURLO_ART_DIR /data/art)

add_compile_options(-Wall -Wextra -O2)

# nlohmann/json is headers only: the Debian package's own, alone on the path
# (never the rest of the system's headers).
set(PURLO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${PURLO_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${PURLO_WEB_INCLUDE}/nlohmann SYMBOLIC)

include(cmake/game_libraries.cmake)
target_include_directories(purlo_runtime SYSTEM PUBLIC ${PURLO_WEB_INCLUDE}
  ${PURLO_WEB_LIBS}/include)
target_link_libraries(purlo_runtime PUBLIC ${PURLO_WEB_LIBS}/lib/libinih.a)

# The SDL backend less what the page does itself: the desktop window's loop,
# fontconfig, the private folder and the system message box.
file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/web/*.cpp)
list(REMOVE_ITEM SDL_SOURCES
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_window.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_font_match.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/pref_path.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/message_box.cpp)
add_library(purlo_sdl STATIC ${SDL_SOURCES})
target_include_directories(purlo_sdl SYSTEM PUBLIC ${PURLO_WEB_LIBS}/include/SDL2)
target_link_libraries(purlo_sdl PUBLIC purlo_runtime
  ${PURLO_WEB_LIBS}/lib/libSDL2_ttf.a ${PURLO_WEB_LIBS}/lib/libharfbuzz.a
  ${PURLO_WEB_LIBS}/lib/libfreetype.a ${PURLO_WEB_LIBS}/lib/libSDL2_image.a
  ${PURLO_WEB_LIBS}/lib/libSDL2_mixer.a ${PURLO_WEB_LIBS}/lib/libSDL2.a)

# The page's files: purlo.html (the page), purlo.js (the module's loader),
# purlo.wasm, purlo.data (the game's data, mounted at /data) and page.js,
# page.css (the page's own script and style).
add_executable(purlo src/main_web.cpp)
target_link_libraries(purlo PRIVATE purlo_sdl purlo_game)
set_target_properties(purlo PROPERTIES SUFFIX ".js")
# How a program of the page is linked, and the game's data it carries (the
# figures' own pages, bench/web/bench.cmake, link the same way).
set(PURLO_WEB_LINK_OPTIONS
  -O2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB
  -sEXIT_RUNTIME=0
  -sENVIRONMENT=web
  --js-library ${CMAKE_SOURCE_DIR}/web/library.js)
set(PURLO_WEB_DATA_OPTIONS
  "SHELL:--preload-file ${PURLO_WEB_ART}@/data/art"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/Language.json@/data/Language.json"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/settings.json@/data/settings.json"
  "SHELL:--preload-file ${PURLO_WEB_FONTS}@/data/fonts")
target_link_options(purlo PRIVATE ${PURLO_WEB_LINK_OPTIONS} ${PURLO_WEB_DATA_OPTIONS}
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall,cwrap
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)

# The data is packed at link time: link again when it changes.
set_property(TARGET purlo PROPERTY LINK_DEPENDS ${PURLO_WEB_ART}.stamp
  ${CMAKE_SOURCE_DIR}/assets/Language.json ${CMAKE_SOURCE_DIR}/assets/settings.json
  ${CMAKE_SOURCE_DIR}/web/library.js
  ${PURLO_WEB_FONTS}.stamp)

set(PURLO_PAGE_FILES web/purlo.html web/page.js web/page.css)
set(PURLO_PAGE_OUTPUTS)
foreach(f ${PURLO_PAGE_FILES})
  get_filename_component(name ${f} NAME)
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${f} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/${f} VERBATIM)
  list(APPEND PURLO_PAGE_OUTPUTS ${out})
endforeach()
add_custom_target(page ALL DEPENDS ${PURLO_PAGE_OUTPUTS})

# The figures' own pages (bench/web_figures.sh), built only when asked for.
include(${CMAKE_SOURCE_DIR}/bench/web/bench.cmake)
