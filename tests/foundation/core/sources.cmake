# Tests of foundation/core.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubWindowLinksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerStartTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerWorldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerHudTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerTouchLayoutTest.cpp
)
# The hub's dialogue box.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerDialogueTest.cpp
)
# The boot road.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckAnyInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashControllerTest.cpp
)
# The hub's videos, chapter badges and map sequences.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerVideoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubMapSequencesTest.cpp
)
# The title and its save slots.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadButtonMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LastPlayedSceneTest.cpp
)
# The hub's window openers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerWindowsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuStopperTest.cpp
)
