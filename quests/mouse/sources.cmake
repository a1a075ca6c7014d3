# Sources of quests/mouse.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MouseAskingKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseAskingWood.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseTrapped.cpp
)
