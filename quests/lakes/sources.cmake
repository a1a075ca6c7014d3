# Sources of quests/lakes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivateCascade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeaverBridgeChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeBearActivation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckIfLakesActivated.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusBrokenBridgeEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LakesRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterfallController.cpp
)
