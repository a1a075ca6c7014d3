# Sources of npc/friendship.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FriendshipController.cpp
)
