# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloneLifeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedRoomZonesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StayTimerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadCloneTest.cpp
)
