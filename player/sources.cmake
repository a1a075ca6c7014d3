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
# Gathering zones, the axe and the pickaxe, and the held tools' look.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CutingTreesSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringToolSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneGrowth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickaxeSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualToolsBehavior.cpp
)
# The shovel, watering can, push skill, instruments, photo camera and magnifying glass.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagnifyingGlass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCameraSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushableObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShovelSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringCanSkill.cpp
)
# Touch controls and devices, the cameras and the hero's light.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AndroidBackButtonEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShakeFromPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShakeMotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FollowPlayerCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GivePlayerReferenceToCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuAndroidBackButtonController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileInputHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobilePointerInteractable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadLighting.cpp
)
# Layout pieces of the phone build.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPressAreaHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyComponentOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyComponentOnNonMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyObjectOnNonMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableComponentOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HideCanvasOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HideOnReleaseBuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstantiateOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileLayoutMoves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveInventoryAndJournalIconsInMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveItemUiMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverrideVideoRenderTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResetFixedJoystickOnActivateOnMobile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetFPS.cpp
)
