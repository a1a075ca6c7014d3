# Sources of quests/storyrooms.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GoldenGlassRoomController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlidePuzzleRoomController.cpp
)
