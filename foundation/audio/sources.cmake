# Sources of foundation/audio.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioManagerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSlidersController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsConfiguration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSimpleTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioTrackList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeMixerGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsManager.cpp
)
