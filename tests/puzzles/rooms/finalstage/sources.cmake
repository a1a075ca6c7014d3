# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ControllerLaserPuzzleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomBTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomCTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomDTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerRoomTuracoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorFadeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportFloorMinidungeonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchOrderTest.cpp
)
