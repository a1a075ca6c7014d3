# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameleonPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChameleonRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorRotationController.cpp
)
