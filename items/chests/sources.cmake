# Sources of items/chests.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChestConfirmationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Chest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestGiveItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestInventoryController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectibleOnMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenPlayerChest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerChestItem.cpp
)
