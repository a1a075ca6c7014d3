# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ColorColiderController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrowFloor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrowPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrowTorchController.cpp
)
