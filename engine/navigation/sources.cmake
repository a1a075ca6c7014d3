# Sources of this engine module.
# Debian ships Recast/Detour as plain headers and libraries, with neither pkg-config nor a CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NavMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshObstacle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshSurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationSystem.cpp
)
# SYSTEM: the library's own headers are not held to our warning flags.
target_include_directories(engine SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine PRIVATE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
