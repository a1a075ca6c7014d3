# Sources of activities/music.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MusicColumn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NpcInstrumentEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowMusicController.cpp
)
