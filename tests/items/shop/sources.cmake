# Tests of items/shop: the shop window, the bank and the store owner.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BankControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenEzraTicketsUITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreUtilityTest.cpp
)
