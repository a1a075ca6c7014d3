# Tests of foundation/save.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LateGameSlotTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerializationManagerTest.cpp
)
