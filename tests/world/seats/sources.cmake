# Tests of world/seats.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BenchSittingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SittingAreaTest.cpp
)
