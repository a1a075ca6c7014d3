# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BookHunting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GardeningSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoAlbum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoModeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreasureHuntSpot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowMusicController.cpp
)
