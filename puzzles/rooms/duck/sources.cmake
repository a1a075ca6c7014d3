# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DuckMaze.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuckPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuckTriggerDoors.cpp
)
