# Sources of activities/digging.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BookHunting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreasureHuntController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreasureHuntSpot.cpp
)
