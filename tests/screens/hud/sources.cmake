# Tests of screens/hud.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BagOverwritterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeartsControllerUITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudHidersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewTimeClockTest.cpp
)
