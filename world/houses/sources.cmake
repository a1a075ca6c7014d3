# Sources of world/houses.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InternalRoomsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibraryController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassTheTimeController.cpp
)
