# Tests of world/houses.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InternalRoomsControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassTheTimeControllerTest.cpp
)
