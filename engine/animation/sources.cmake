# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnimationSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
)
