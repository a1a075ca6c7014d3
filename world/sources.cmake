# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimeController.cpp
)
# Save points and their tutorial.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTutorial.cpp
)
