# Sources of activities/photo.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PhotoAlbum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoCameraMovements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoDeveloper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoLandmark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoModeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotHandler.cpp
)
