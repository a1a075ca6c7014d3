# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LucyPhasesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorRulesTest.cpp
)
