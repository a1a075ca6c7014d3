# Tests of quests/mouse: the mouse's cage, chest and bench.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MouseQuestsTest.cpp
)
