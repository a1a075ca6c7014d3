# Sources of cinematics/cutscenes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EzraSuspitiousCutscenesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicIntroStartGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadSleepCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BeaverAxeCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftyBoxCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftyCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckCoronyaCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaCutscenController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionsCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionCutseneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompanionsWaitingCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivateCutsceneCementeryEpilogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicGoldenStar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DorothyPresentationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EzraCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishBloquerCutseneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstrumentCutseneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlLibratyCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlTutorialCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadDadEnteringCutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicOwlOpenMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BearMapacheCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EzraFountainScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EarlReturningToVillage.cpp
)
