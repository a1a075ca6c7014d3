# Sources of npc/helpers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlipMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicryTransparentController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveNPCToPos.cpp
)
