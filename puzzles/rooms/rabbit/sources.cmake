# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RabbitBulbs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RabbitPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RabbitSwitches.cpp
)
