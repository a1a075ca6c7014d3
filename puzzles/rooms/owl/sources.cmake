# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DarkPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeverController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaskController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaskRadius.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadFaries.cpp
)
