# Tests of player/movement.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroZonesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WayPointTest.cpp
)
