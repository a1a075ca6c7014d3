# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InventoryItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInventory.cpp
)
# The windows the hub opens (shop, bank, craft, chest, drop, confirmation) and the bag's view.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BankController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestConfirmationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestInventoryController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventoryItem.cpp
)
# The table of items dropped in the world.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DropedItemsController.cpp
)
