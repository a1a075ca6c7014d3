# Tests of screens/reward.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRewardControllerTest.cpp
)
