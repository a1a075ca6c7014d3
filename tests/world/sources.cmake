# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimeControllerTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTest.cpp
)
