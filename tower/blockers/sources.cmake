# Sources of tower/blockers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlockerDoorRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerHUBOverWritter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomOfferingController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerRoomOfferingStatue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoDownBlocker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubToBlockerRoomCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferingRoomRules.cpp
)
