# Sources of npc/dialogue.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXConfiguration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXManager.cpp
)
