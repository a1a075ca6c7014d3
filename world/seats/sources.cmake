# Sources of world/seats.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BenchSitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SittingArea.cpp
)
