# Tests of quests/state.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestStateHelpersTest.cpp
)
