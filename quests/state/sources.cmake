# Sources of quests/state.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckSavedQuestNPC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompletedQuestEnablerUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveDungeonQuestIndexHelper.cpp
)
