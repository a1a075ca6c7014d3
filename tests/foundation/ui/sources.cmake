target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConfiguratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectableScaleAnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITweenerTest.cpp
)
