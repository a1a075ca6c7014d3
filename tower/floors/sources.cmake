# Sources of tower/floors.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerData.cpp
)
