# Tests of world/blockers.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlockerCompanionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BloquerControllerTest.cpp
)
