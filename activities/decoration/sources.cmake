# Sources of activities/decoration.
target_sources(zadgame PRIVATE
)
