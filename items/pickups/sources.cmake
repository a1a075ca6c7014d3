# Sources of items/pickups.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DropedItemsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemCollectedOnSceneSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickStarFragment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuantityItemVisualizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrashController.cpp
)
