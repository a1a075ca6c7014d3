# Tests of quests/lakes.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivateCascadeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeaverBridgeCheckerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeBearActivationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckIfLakesActivatedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusBrokenBridgeEventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterfallControllerTest.cpp
)
