# The tower's puzzle rooms.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBatRacoon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCloneRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesFinalStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMirrorRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMovementRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPotionRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPushRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesWalkInRooms.cpp
)
