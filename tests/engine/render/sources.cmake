# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenEffectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteQuadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRendererTest.cpp
)
