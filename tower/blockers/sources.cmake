# Sources of tower/blockers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OfferingRoomRules.cpp
)
