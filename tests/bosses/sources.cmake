# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FinalBattleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlashMaterialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MiniFightTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreBattleRoomTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreFinalPropsTest.cpp
)
