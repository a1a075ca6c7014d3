# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileControlsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerHint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteraction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEffects.cpp
)
