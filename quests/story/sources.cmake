# Sources of quests/story.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MolesDiscoveredEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NPCActionsAfterReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PistachioCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatypusCutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatypusDiscovered.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryMarkerRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageFountainReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadHouseOwlCinematic.cpp
)
