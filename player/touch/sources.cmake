# Sources of player/touch.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AndroidBackButtonEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPressAreaHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyComponentOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyComponentOnNonMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyObjectOnNonMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableComponentOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HideCanvasOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HideOnReleaseBuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstantiateOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuAndroidBackButtonController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileControlsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileInputHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileLayoutMoves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobilePointerInteractable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveInventoryAndJournalIconsInMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveItemUiMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverrideVideoRenderTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResetFixedJoystickOnActivateOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetFPS.cpp
)
