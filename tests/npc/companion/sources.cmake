# Tests of npc/companion.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCFollowerTest.cpp
)
