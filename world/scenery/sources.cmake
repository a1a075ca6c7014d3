# Sources of world/scenery.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BeachStatueAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeWaterEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesiertoBall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FootPrintSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParallaxShadows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleActivator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiverController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetOutlineValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashesOnWater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteMaskScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdatePlayerPosToShader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DepthSort.cpp
)
