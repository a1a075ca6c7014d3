# Tests of items/crafting: the craft window and the scene crafter.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CraftWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemCrafterTest.cpp
)
