# Sources of foundation/tween.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Toggle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenUtilities.cpp
)
