# Sources of activities/decoration.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChestItemHomeDecoration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FarmingSpaceController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FurtnitureWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridCellView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridNavigator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridSpace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationGridItem.cpp
)
