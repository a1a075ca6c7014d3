# Sources of tower/blocks.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ButtonSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CatEyesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Chalice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DarkLevelController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimontController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Door.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusCatEyesEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundHole.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HoleSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserBeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserColliderDetector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaserController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorBehavior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Movable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleNameDisplayController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleNameDisplayTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleNamesScriptable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RevealBookGoldenGlass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RevealObjWithGlass.cpp
)
