# Sources of tower/hub.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DiscoveredRoomController.cpp
)
