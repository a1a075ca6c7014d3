# Sources of quests/guide.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaMirrorController.cpp
)
