# Tests of activities/photo.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PhotoFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoModeWindowTest.cpp
)
