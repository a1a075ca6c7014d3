# Tests of npc/camp.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompanionsSelectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionSwitchesTest.cpp
)
