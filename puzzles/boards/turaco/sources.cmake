# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TuracoMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuracoPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuracoPuzzleToken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuracoRules.cpp
)
