# Tests of tower/floors.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerQuestRecordsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerVisitedFloorsTest.cpp
)
