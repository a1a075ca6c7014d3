# The drawing toolkit: canvas, palette, noise, sprite sheets and ground maps.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GroundMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteSheet.cpp
)
