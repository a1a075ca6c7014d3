# Sources of items/shop.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BankController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfirmationShopWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenEzraTicketsUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreUtility.cpp
)
