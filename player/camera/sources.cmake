# Sources of player/camera.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShakeFromPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraShakeMotion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FollowPlayerCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GivePlayerReferenceToCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadLighting.cpp
)
