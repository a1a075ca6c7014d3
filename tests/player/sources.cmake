# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MobileControlsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerHintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionStopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInteractionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEffectsTest.cpp
)
