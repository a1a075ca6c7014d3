# Tests of npc/older.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActiveQuestIndicadorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursHandlerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehavioursTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCControllerTest.cpp
)
