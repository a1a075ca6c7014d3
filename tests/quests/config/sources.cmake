# Tests of quests/config.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestConfigurationTest.cpp
)
