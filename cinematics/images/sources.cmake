# Sources of cinematics/images.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicImagesController.cpp
)
