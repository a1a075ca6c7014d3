# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivateSplashes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActivateWithClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloneLife.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnRoomRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PushableWithClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RabbitMultiplier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RestartPlayerToPos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RestartPosition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlotQuestRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StayTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerRoomStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerEventClone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerEventCollisionStay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadClone.cpp
)
