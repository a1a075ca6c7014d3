# Sources of world/traversal.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DirectionColliderJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MazeDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stair.cpp
)
