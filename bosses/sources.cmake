# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlashMaterial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/BossRoomLightController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FinalBattleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FinalBossUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FlameMovementController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/TimerSliderFinalBattle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossShield.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColliderEnablerOnTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MiniFightEnergyBall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSpecialObjectsBlocker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/CloneWheelClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/CloneWheelPhase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/FirePhase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/FirePlate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/MF_Phase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/MiniFightController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/MirrorPhase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/minifight/ShadowClonePhase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefinal/OnParticlesCollision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefinal/PreFinalBattleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefinal/PreFinalBossUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefinal/ZadDadClone.cpp
)
