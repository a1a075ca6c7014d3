# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BeaverPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeaverTurbines.cpp
)
