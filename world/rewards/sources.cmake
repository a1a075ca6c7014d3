# Sources of world/rewards.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LakesSongReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeversOrderQuest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferingController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardSpotRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchesCaves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WateringPlantReward.cpp
)
