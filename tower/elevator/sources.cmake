# Sources of tower/elevator.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerSelectionController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerSelectionElement.cpp
)
