# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ComponentTweensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EasingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTweensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTweensTest.cpp
)
