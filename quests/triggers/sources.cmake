# Sources of quests/triggers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivateObjWhenGlassOpens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivateOnStartCondition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DidiBalloonCompleteTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalRoomController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GhostPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HintDialogRoutine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsZadHouseUnlocked.cpp
)
