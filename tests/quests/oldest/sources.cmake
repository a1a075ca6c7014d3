# Tests of quests/oldest: the request quests and the request records.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestUnlockStatusStoreTest.cpp
)
