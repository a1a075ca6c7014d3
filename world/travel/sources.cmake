# Sources of world/travel.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TeleportWindowController.cpp
)
