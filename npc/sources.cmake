# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActiveQuestIndicador.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_Behaviours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_DialogsSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCMainController.cpp
)
