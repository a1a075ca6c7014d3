# Sources of tower/floors.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerQuestRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerVisitedFloors.cpp
)
