# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActiveQuestIndicadorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursHandlerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_AnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_BehavioursTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_DialogsSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCFollowerTest.cpp
)
