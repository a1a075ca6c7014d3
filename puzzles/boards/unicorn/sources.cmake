# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LaserEmitterUnicornPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotatingTokenUnicorn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicornLaserRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicornPuzzleController.cpp
)
