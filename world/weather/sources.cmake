# Sources of world/weather.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FogController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWaveEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWavesRenderPass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeatWavesTimeDay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LightEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LightShaftsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RainController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomSnowOffset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerActivateLightShafts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindController.cpp
)
