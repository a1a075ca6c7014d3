# Sources of npc/speech.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomDialogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleDialogueDisplay.cpp
)
