# Sources of quests/give.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NPCInteractionWindow.cpp
)
