# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BatEcho.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundEmitterPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundParticleRay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundParticlesCollision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundReceiver.cpp
)
