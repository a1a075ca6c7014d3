# Tests of screens/pause.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PauseWindowControllerTest.cpp
)
