# Sources of npc/talk.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCTalk.cpp
)
