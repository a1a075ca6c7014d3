# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LightsSuePuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatueSuePuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SueBeams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SuePuzzleController.cpp
)
