# Tests of tower/hub.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckIfTowerFloorCompletedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiscoveredRoomControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubRewardTicketControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHeartsDoorContollerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHubControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHubRulesTest.cpp
)
