# Tests of this folder.
target_sources(game_tests PRIVATE
)
