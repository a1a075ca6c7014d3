# Tests of quests/guide.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventTriggerTest.cpp
)
