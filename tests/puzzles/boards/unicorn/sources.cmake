# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UnicornLaserRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicornBoardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotatingTokenUnicornTest.cpp
)
