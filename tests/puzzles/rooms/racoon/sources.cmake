# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BallCourseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacoonPuzzleControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RacoonRoomTest.cpp
)
