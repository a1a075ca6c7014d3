# Tests of activities/music.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SongComposerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowMusicControllerTest.cpp
)
