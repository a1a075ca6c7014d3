# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GearRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MindyPointerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MindyPuzzlController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MindySnapController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotatingGearsController.cpp
)
