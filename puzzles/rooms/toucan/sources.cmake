# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BrideTucanController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeverToucanPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToucanLever.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TucanPuzzleController.cpp
)
