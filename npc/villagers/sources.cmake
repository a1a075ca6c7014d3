# Sources of npc/villagers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCMainController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_Behaviours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_DialogsSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_Movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationWaypoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerFacing.cpp
)
