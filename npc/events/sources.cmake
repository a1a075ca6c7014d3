# Sources of npc/events.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/E_ActivateElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/E_ChangeSong.cpp
  ${CMAKE_CURRENT_LIST_DIR}/E_MoveNPC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/E_MoveNpc_PathBack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_ActivationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_EventsController.cpp
)
