# Sources of quests/events.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TriggerWorldEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldEventListener.cpp
)
