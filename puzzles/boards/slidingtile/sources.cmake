# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle1GameActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle1Logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlidingTileBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TokenLogic.cpp
)
