# Sources of tower/hub.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckIfTowerFloorCompleted.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiscoveredRoomController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeartDoorRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubRewardTicketController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PedestalTicketController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardTicketRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TicketPedestalRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TicketPuzzleWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHeartsDoorContoller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHubController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHubRules.cpp
)
