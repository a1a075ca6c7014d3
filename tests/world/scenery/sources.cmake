# Tests of world/scenery.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SceneryEffectsTest.cpp
)
