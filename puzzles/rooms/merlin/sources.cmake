# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MerlinPhases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MerlinPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchMerlinPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchToggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerColliderGate.cpp
)
