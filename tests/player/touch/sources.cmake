# Tests of player/touch.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MobileControlsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhoneLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchControlsTest.cpp
)
