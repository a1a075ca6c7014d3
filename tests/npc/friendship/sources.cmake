# Tests of npc/friendship.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FriendshipControllerTest.cpp
)
