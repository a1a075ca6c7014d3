# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaEventController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoronyaMirrorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCInteractionWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatypusCutscene.cpp
)
