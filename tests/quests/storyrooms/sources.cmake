# Tests of quests/storyrooms.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GoldenGlassRoomControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlidePuzzleRoomControllerTest.cpp
)
