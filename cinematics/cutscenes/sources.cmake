# Sources of cinematics/cutscenes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EzraSuspitiousCutscenesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicIntroStartGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadSleepCutsceneController.cpp
)
