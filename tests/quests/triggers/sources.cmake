# Tests of quests/triggers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivateOnStartConditionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneStoryTriggersTest.cpp
)
