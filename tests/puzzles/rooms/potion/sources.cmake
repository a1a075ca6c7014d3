# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PipeNetworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipesControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionBoardsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionContainerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionFillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionPuzzleControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionRoomSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TubePiecePuzzleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TubeTurnTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterSimulationTest.cpp
)
