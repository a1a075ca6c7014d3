# Tests of tower/elevator.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerSelectionControllerTest.cpp
)
