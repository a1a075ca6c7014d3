# Sources of foundation/util.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompletedQuestsData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentFinderUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DestroyOnTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnablerTrackerUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSingleton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRaycastBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateGameVersion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilitiesExtensionMethods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Waiter.cpp
)
# Visual effect helpers and the distance optimizer.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BaseOptimizedByDistance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisableAnimatorOptimizedByDistance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DoorBackUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeRendererUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndenticalParticles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KS_BubbleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRendererDrawer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptimizerByDistanceManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteAlphaAnimation.cpp
)
# Trigger zones, contact relays and world buttons.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CollisionListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LongClickButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldButton.cpp
)
