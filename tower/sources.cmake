# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TowerData.cpp
)
# The elevator's floor selection and the doors.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Door.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerSelectionController.cpp
)
# What the magnifying glass reveals.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RevealObjWithGlass.cpp
)
