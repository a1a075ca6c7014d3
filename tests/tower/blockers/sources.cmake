# Tests of tower/blockers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OfferingRoomRulesTest.cpp
)
