# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DarkZad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LucyPhases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LucyPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastZadDisableMovement.cpp
)
