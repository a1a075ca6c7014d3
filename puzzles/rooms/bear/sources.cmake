# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BearPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BearPuzzleEyes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BearRunes.cpp
)
