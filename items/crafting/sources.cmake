# Sources of items/crafting.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CraftWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftableButtonController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CraftableButtonPressOnSelected.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemCrafter.cpp
)
