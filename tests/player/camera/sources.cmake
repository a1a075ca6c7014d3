# Tests of player/camera.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CamerasTest.cpp
)
