# Tests of npc/villagers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCMainControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_AnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_BehavioursTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_DialogsSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_MovementTest.cpp
)
