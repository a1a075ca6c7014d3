# Sources of screens/dev.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DebugLoadSceneButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevSceneJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevWindowController.cpp
)
