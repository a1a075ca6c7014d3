# Tests of items/pickups.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DropedItemsControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickStarFragmentTest.cpp
)
