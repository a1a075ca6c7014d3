# Sources of screens/reward.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRewardController.cpp
)
