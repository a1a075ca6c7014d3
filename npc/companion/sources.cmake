# Sources of npc/companion.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCFollower.cpp
)
