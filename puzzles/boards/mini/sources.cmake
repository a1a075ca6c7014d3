# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CursorLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemorySequenceRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberLockRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle2Logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle3Block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle3Logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle4Block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle4Logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle5Logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotationBoardRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SudokuButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SudokuOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SudokuRules.cpp
)
