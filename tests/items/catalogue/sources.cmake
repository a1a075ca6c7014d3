# Tests of items/catalogue.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ItemDataSaveControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemDataTest.cpp
)
