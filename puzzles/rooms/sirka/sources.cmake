# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SirkaButtonController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SirkaHalf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SirkaPuzzleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SirkaTorchController.cpp
)
