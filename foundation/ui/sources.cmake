# Sources of foundation/ui.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Configurator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectableScaleAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITweener.cpp
)
