# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportFloorMinidungeon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchOrder.cpp
)
