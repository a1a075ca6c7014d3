# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DicePuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiceRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotatingDice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchDicePuzzle.cpp
)
