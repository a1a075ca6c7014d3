# Sources of cinematics/cutscenes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EzraSuspitiousCutscenesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivateCutsceneCementeryEpilogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicGoldenStar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DorothyPresentationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EzraCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishBloquerCutseneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentCutseneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlLibratyCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlTutorialCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadDadEnteringCutsceneController.cpp
)
