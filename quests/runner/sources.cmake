# Sources of quests/runner.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPC_QuestSystem.cpp
)
