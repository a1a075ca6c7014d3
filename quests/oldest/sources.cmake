# Sources of quests/oldest: the request quests of the older villagers and the request records.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HandInRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsConsumer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestStatusDataBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestUnlockStatusStore.cpp
)
