# Sources of activities/wardrobe.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ZadClothing.cpp
)
