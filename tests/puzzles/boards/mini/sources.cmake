# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MiniBoardRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzle2LogicTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SliderAndCursorTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MiniBoardsTest.cpp
)
