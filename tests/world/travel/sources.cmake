# Tests of world/travel.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TeleportWindowControllerTest.cpp
)
