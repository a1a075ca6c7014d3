# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DuckMazeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuckPuzzleControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuckTriggerDoorsTest.cpp
)
