# Sources of quests/conditions.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestConditionChapterNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestConditionGetSaveDataValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestConditionHasItemInBag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestConditionIsOtherQuestCompleted.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestConditionIsOtherQuestStarted.cpp
)
