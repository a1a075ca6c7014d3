# Tests of screens/dev.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DebugSaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevAidsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevSceneJumpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevWindowControllerTest.cpp
)
