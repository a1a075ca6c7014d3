# The tower: its hub, elevator, lever room, blocker room, blocks hall and story rooms.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBlockerRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesLeverRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStoryRooms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTower0.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerElevator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubWolfCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubWolfEntrance.cpp
)
