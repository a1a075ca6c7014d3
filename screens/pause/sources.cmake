# Sources of screens/pause.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PauseWindowController.cpp
)
