# Tests of activities/fishing.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishingAreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishingRodTest.cpp
)
