# Tests of quests/guide.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventTriggerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaIRLControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaMirrorControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventMountTriggerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarkMapEventTest.cpp
)
