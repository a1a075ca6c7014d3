# Tests of tower/blocks.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DoorTest.cpp
)
