# Tests of foundation/audio.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioSlidersControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioManagerControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSettingsConfigurationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSimpleToolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudiosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeMixerGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicPoolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFamilyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundTableContentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundRig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicControllerTest.cpp
)
# Footsteps and the small sound players.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudiosPlayerInvokeTest.cpp
)
# Scene music and day-and-night music.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MusicPlayerTest.cpp
)
