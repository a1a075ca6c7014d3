# Sources of quests/guide.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaIRLController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaMirrorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventMountTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarkMapEvent.cpp
)
