# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoardCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutlineCreator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerBSPuzzleOnlyClick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerBSPuzzles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerInteractuable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerRoam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerTangramPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCombinationPlate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCombinationsLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideSensors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UILineRenderer.cpp
)
