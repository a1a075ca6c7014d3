# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CowChickenRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CowNChickenPuzzleControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PieceCowNChickenTest.cpp
)
