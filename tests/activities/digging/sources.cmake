# Tests of activities/digging.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BookHuntingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreasureHuntTest.cpp
)
