# Tests of world/rewards.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RewardMiniPuzzlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchesCavesCameraTest.cpp
)
