# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InventoryItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInventory.cpp
)
