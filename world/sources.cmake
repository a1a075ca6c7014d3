# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimeController.cpp
)
# Save points and their tutorial.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTutorial.cpp
)
# Hour-driven scene objects, berry bushes and balloon travel.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlwaysNightMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutomaticLamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BellController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BerryBush.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableDisableOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableObjOnHour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseTimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControlledLight.cpp
)
# Trees.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FadeTreeFolliage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractuableTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShakeTreeEvent.cpp
)
# The gate network, house interiors, pass-the-time, seats and traversal pieces.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BenchSitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirectionColliderJump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Gate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateConnector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GateData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InternalRoomsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibraryController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MazeDoor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassTheTimeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SittingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stair.cpp
)
