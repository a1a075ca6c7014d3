# Sources of items/chests.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChestConfirmationController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChestInventoryController.cpp
)
