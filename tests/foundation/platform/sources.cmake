# Tests of foundation/platform.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AchievementsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DummyAchievementHandlerTest.cpp
)
