# Sources of activities/fishing.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FishesNPCReleasedController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishingRod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishingSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Hook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LookAtTarget.cpp
)
