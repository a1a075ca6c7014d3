# Tests of npc/events.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/E_MoveNpc_PathBackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPC_EventsControllerTest.cpp
)
