# The browser figures' own pages (bench/web_figures.sh), built beside the game
# in the build's bench/ folder on request only: the busiest bath hall's frame harness
# (bath_frames), linked like the game with its data, and the trivial SDL page
# (trivial), linked the same way with the same SDL library alone.

set(PURLO_WEB_BENCH_DIR ${CMAKE_BINARY_DIR}/bench)
add_executable(purlo_bath_frames EXCLUDE_FROM_ALL bench/web/bath_frames.cpp)
target_include_directories(purlo_bath_frames PRIVATE bench)
target_link_libraries(purlo_bath_frames PRIVATE purlo_sdl purlo_game)
target_link_options(purlo_bath_frames PRIVATE ${PURLO_WEB_LINK_OPTIONS} ${PURLO_WEB_DATA_OPTIONS})

add_executable(purlo_trivial_page EXCLUDE_FROM_ALL bench/web/trivial_page.cpp)
target_include_directories(purlo_trivial_page SYSTEM PRIVATE ${PURLO_WEB_LIBS}/include/SDL2)
target_link_libraries(purlo_trivial_page PRIVATE ${PURLO_WEB_LIBS}/lib/libSDL2.a)
target_link_options(purlo_trivial_page PRIVATE ${PURLO_WEB_LINK_OPTIONS})

foreach(t purlo_bath_frames purlo_trivial_page)
  set_target_properties(${t} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PURLO_WEB_BENCH_DIR})
  # Each page is the shell page.html with its own script.
  set(PURLO_BENCH_SCRIPT ${t}.js)
  configure_file(bench/web/page.html ${PURLO_WEB_BENCH_DIR}/${t}.html @ONLY)
endforeach()
