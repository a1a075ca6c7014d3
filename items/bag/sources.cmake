# Sources of items/bag.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckViewInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsumeItemStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInitialState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventoryItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventoryItemPresentation.cpp
)
