# Sources of world/blockers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BloquerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BloquerJungleDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeBlockerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeactivateGatesEnabled.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedSceneHold.cpp
)
