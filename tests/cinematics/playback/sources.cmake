# Tests of cinematics/playback.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicFinalPuzzlesRoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaybackHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoPicturesTest.cpp
)
