# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BallPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallPuzzle2Controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallRoll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallStages.cpp
)
