# Sources of quests/requests.
target_sources(zadgame PRIVATE
)
