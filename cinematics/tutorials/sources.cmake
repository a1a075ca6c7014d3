# Sources of cinematics/tutorials.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BookController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoTutorialTreasures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationTutorialTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowTutorialMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HotelTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialTowerIntro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicryGameTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Eagle_TutorialCamera.cpp
)
