# Tests of cinematics/kit.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicLinesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedStagingTest.cpp
)
