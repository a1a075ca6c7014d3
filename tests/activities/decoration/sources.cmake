# Tests of activities/decoration.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GridNavigatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridObjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridTest.cpp
)
