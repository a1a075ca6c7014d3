# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ControllerLaserPuzzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomB.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomTuraco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportFloorMinidungeon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchOrder.cpp
)
