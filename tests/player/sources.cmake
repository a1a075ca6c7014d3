# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileControlsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerHintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionStopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEffectsTest.cpp
)
# Gathering zones, the axe and the pickaxe, and the held tools' look.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GatheringToolsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualToolsBehaviorTest.cpp
)
# The shovel, watering can, push skill, instruments, photo camera and magnifying glass.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroHoldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagnifyingGlassTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCameraSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShovelSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringCanSkillTest.cpp
)
# Touch controls and devices, the cameras and the hero's light.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CamerasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhoneLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchControlsTest.cpp
)
