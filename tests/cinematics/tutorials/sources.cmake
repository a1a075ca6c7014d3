# Tests of cinematics/tutorials.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HanzoTutorialTreasuresTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HotelTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialTowerIntroTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicryGameTutorialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EagleTutorialCameraTest.cpp
)
