# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraBlend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraBrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraRigSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VirtualCamera.cpp
)
