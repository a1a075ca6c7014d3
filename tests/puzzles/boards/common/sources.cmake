# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OutlineCreatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardCursorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerBSPuzzlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerRoamTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerTangramPuzzleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleCombinationsLogicTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UILineRendererTest.cpp
)
