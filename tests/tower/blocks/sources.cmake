# Tests of tower/blocks.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ButtonSwitchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChaliceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DoorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlassBookAndRoomItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HoleSwitchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserBeamTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomInterfaceTest.cpp
)
