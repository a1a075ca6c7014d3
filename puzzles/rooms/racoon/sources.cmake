# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Ball.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetermineXMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GearsControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Goal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacoonPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacoonRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResetToOriginalPosition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerEnterExit.cpp
)
