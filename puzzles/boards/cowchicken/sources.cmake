# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CowChickenRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CowNChickenPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetectionCowNChicken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PieceCowNChicken.cpp
)
