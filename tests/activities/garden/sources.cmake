# Tests of activities/garden.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GardeningGridTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlantGrowthTest.cpp
)
