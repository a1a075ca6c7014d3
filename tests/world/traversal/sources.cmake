# Tests of world/traversal.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DirectionColliderJumpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MazeDoorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StairTest.cpp
)
