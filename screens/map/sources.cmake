# Sources of screens/map.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MapWindowController.cpp
)
