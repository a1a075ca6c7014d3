# Sources of player/movement.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DirectionalTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerFollowWaypoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRemoteControlArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WayPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FacingParameter.cpp
)
