# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshAgentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationSystemTest.cpp
)
