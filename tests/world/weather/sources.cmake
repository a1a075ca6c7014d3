# Tests of world/weather.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LightShaftsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeatherTest.cpp
)
