# Sources of foundation/core.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneController.cpp
)
