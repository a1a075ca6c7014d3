# Tests of quests/runner.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPC_QuestSystemTest.cpp
)
