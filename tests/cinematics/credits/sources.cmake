# Tests of cinematics/credits.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CreditsTest.cpp
)
