# Sources of player/gathering.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneGrowth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GatheringZoneTrigger.cpp
)
