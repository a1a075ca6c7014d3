# Tests of world/savepoints.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTest.cpp
)
