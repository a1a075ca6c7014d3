# Sources of screens/reward.
target_sources(zadgame PRIVATE
)
