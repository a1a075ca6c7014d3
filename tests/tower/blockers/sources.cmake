# Tests of tower/blockers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlockerDoorRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerHubTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomOfferingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferingRoomRulesTest.cpp
)
