# Sources of quests/requests: the giver of request records.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestSource.cpp
)
