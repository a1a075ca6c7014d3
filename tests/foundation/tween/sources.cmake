target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ToggleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenUtilitiesTest.cpp
)
