# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SlidingTileBoardTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StoryPictureViewTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle1LogicTest.cpp
)
