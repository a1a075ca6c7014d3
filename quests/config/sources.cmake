# Sources of quests/config.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPC_AllQuestsConfiguration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestConfiguration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestFunction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestGiveItemData.cpp
)
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QuestContentReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestContentWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestFunctionTypes.cpp
)
