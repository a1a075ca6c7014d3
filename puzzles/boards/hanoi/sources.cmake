# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HanoiDisk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanoiPilar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanoiPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanoiRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerHanoiPuzzle.cpp
)
