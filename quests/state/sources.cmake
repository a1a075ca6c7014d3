# Sources of quests/state.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckOwlLeaveVillage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckSavedQuest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckSavedQuestNPC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompletedQuestEnablerUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableAnimatorIfQuestIsCompleted.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestDependant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestReporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveDungeonQuestIndexHelper.cpp
)
