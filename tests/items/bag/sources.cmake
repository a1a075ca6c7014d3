# Tests of items/bag.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConsumeItemStartTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryListenerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowControllerDropTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowControllerExtrasTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InventoryWindowControllerUseItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInitialStateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemsInventoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventoryItemPresentationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewInventoryTest.cpp
)
