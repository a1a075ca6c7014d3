# Sources of tower/blocks.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Door.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RevealObjWithGlass.cpp
)
