# Tests of player/tools.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GatheringToolsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagnifyingGlassTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCameraSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShovelSkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualToolsBehaviorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringCanSkillTest.cpp
)
