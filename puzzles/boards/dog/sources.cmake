# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DogRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NeddDogToken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NeddPuzzleController.cpp
)
