# Tests of npc/dialogue.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXManagerTest.cpp
)
