# Sources of screens/dev.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChetsWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompleteTowerFloor_Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugLoadSceneButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugPlayerInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevSceneJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevelopmentModeOnlyObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayCurrentPlayerActionCalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSSimulator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDevButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleCallbacksMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneChanger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecretButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecretButtonsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WrongMaterialFinder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadAnimatorTest.cpp
)
