# Tests of world/views.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RelaxationViewTest.cpp
)
