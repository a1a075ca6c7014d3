# Tests of items/crafting: the craft window.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CraftWindowControllerTest.cpp
)
