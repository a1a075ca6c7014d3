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
# Footsteps and the small sound players.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayerAmbient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayerGenericTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayerOneShot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudiosPlayerInvoke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallonSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SfxPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerDoorAudioController.cpp
)
# Scene music and day-and-night music.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChangeTrackOnTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicPlayer.cpp
)
