# Tests of quests/older: the older villagers' quest lists.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestSaveDataTest.cpp
)
