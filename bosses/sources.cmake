# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlashMaterial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/BossRoomLightController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FinalBattleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FinalBossUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/FlameMovementController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/final/TimerSliderFinalBattle.cpp
)
