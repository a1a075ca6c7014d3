# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Easing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTweens.cpp
)
