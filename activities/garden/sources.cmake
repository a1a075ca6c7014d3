# Sources of activities/garden.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlowerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlantGrowth.cpp
)
