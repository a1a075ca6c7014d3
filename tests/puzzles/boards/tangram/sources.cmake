# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PieceTangramPuzzleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TangramProgressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TangramPuzzleControllerTest.cpp
)
