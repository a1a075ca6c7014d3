# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogueSFXManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCMainController.cpp
)
