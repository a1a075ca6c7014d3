# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PipeDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipeNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionBoards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionDrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PotionPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TubePiecePuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TubeTurn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterSimulation.cpp
)
