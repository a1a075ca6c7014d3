# Tests of foundation/faces.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FacesTest.cpp
)
