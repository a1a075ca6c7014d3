# Sources of world/savepoints.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTutorial.cpp
)
