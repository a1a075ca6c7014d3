# Tests of npc/talk.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCTalkTest.cpp
)
