# Tests of world/props.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BerryBushTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractuableTreeTest.cpp
)
