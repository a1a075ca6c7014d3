# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimeController.cpp
)
# Save points and their tutorial.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTutorial.cpp
)
# Hour-driven scene objects, berry bushes and balloon travel.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlwaysNightMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutomaticLamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BellController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BerryBush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableDisableOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableObjOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseTimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControlledLight.cpp
)
# Trees.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FadeTreeFolliage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractuableTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeTreeEvent.cpp
)
# The gate network, house interiors, pass-the-time, seats and traversal pieces.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BenchSitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirectionColliderJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateConnector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InternalRoomsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibraryController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MazeDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassTheTimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SittingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stair.cpp
)
# Path blockers and the overworld's reward mini-puzzles.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BloquerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BloquerJungleDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeBlockerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeactivateGatesEnabled.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LakesSongReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeversOrderQuest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferingController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardSpotRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedSceneHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchesCaves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringPlantReward.cpp
)
# Weather, screen effects, light shafts and relaxation views.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FogController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWaveEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWavesRenderPass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWavesTimeDay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LightEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LightShaftsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RainController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomSnowOffset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerActivateLightShafts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindController.cpp
)
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ASMRMountainsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ASMRTowerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ASRMBeachController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RelaxationView.cpp
)
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BeachStatueAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesiertoBall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParallaxShadows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetOutlineValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteMaskScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdatePlayerPosToShader.cpp
)
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BridgeWaterEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FootPrintSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleActivator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiverController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashesOnWater.cpp
)
