# Tests of screens/map.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MapMarkerAndCloudsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapVillagersAndStarsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapWindowControllerTest.cpp
)
