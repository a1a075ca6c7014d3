# Tests of screens/prompts.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ButtonBehavioursTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonLooksKeeperTest.cpp
)
