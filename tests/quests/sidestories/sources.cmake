# Tests of quests/sidestories.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SideStoriesWindowControllerTest.cpp
)
