# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChangeDirectionPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangeDirPuzzleTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangeDirRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjToChangePathPuzzle.cpp
)
