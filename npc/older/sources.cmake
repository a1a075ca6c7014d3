# Sources of npc/older.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActiveQuestIndicador.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Behaviours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestBubbleZone.cpp
)
