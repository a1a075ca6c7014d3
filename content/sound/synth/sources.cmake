# The sound synthesizer's toolkit: oscillators, filters, instruments and the song renderer.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Composer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Instrument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicTheory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoiseSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Oscillator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SongRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundSketch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundStrokes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateVariableFilter.cpp
)
