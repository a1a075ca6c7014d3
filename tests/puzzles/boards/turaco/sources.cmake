# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TuracoRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuracoBoardTest.cpp
)
