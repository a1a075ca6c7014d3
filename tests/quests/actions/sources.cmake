# Tests of quests/actions.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestActionShowSelfieTest.cpp
)
