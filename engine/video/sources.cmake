# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayableDirector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimelineAsset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoPlayer.cpp
)
