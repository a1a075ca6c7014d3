# Tests of player/interaction.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionStopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionTest.cpp
)
