# Tests of quests/events.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WorldEventTest.cpp
)
