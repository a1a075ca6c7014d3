# Tests of cinematics/records.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicRecordsTest.cpp
)
