# Sources of quests/sidestories.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShowSideStoryIllustration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideStoriesWindowController.cpp
)
