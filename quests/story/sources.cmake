# Sources of quests/story.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlatypusCutscene.cpp
)
