# Sources of items/catalogue.
target_sources(zadgame PRIVATE
)
