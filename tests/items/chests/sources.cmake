# Tests of items/chests: the house chest window and the world's chests and collectibles.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChestControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestGiveItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestInventoryControllerTest.cpp
)
