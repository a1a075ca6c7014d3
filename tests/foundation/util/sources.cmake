# Tests of foundation/util.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompletedQuestsDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneSingletonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteNumberTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UtilitiesTest.cpp
)
# Visual effect helpers and the distance optimizer.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DistanceOptimizerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VisualEffectsTest.cpp
)
# Trigger zones, contact relays and world buttons.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TriggerZonesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldButtonsTest.cpp
)
