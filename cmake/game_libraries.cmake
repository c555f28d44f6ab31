# The runtime and the game as libraries, for the desktop build (CMakeLists.txt)
# and the browser build (web/web.cmake); each links the runtime to its own
# inih and JSON, and builds its backend on these.
#
# The runtime: loop, screens, entities, services and the null backends. Its
# only include path holds src/platform alone, so the runtime cannot reach the
# game's folders; nor SDL, which is the backend's.
set(PURLO_RUNTIME_INCLUDE ${CMAKE_BINARY_DIR}/runtime_include)
file(MAKE_DIRECTORY ${PURLO_RUNTIME_INCLUDE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/platform ${PURLO_RUNTIME_INCLUDE}/platform SYMBOLIC)
file(GLOB RUNTIME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
add_library(purlo_runtime STATIC ${RUNTIME_SOURCES})
target_include_directories(purlo_runtime PUBLIC ${PURLO_RUNTIME_INCLUDE})
target_compile_definitions(purlo_runtime PUBLIC
  PURLO_ASSET_SRC="${PURLO_ASSET_SRC}" PURLO_ART_DIR="${PURLO_ART_DIR}")

# The game: every folder above the runtime. No SDL include path here, so game
# code cannot reach SDL by accident.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/state/*.cpp ${CMAKE_SOURCE_DIR}/src/text/*.cpp
  ${CMAKE_SOURCE_DIR}/src/save/*.cpp ${CMAKE_SOURCE_DIR}/src/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/src/bath/*.cpp ${CMAKE_SOURCE_DIR}/src/sauna/*.cpp
  ${CMAKE_SOURCE_DIR}/src/visitors/*.cpp ${CMAKE_SOURCE_DIR}/src/catalogue_screens/*.cpp
  ${CMAKE_SOURCE_DIR}/src/restrooms/*.cpp ${CMAKE_SOURCE_DIR}/src/menus/*.cpp
  ${CMAKE_SOURCE_DIR}/src/game/*.cpp)
add_library(purlo_game STATIC ${GAME_SOURCES})
target_include_directories(purlo_game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(purlo_game PUBLIC purlo_runtime)
