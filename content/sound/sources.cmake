# The sound recipes: every sound id, music key and composer clip made by code.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AmbienceSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BodySounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MagicSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicStyles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SongBook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundRecipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SynthClips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TuneSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VoiceSounds.cpp
)
