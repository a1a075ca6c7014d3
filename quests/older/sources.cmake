# Sources of quests/older: the older villagers' quest lists.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NpcQuestController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestSaveData.cpp
)
