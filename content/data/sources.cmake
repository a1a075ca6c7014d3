# The data assets: items, input actions, the sound table, videos, localisation and quest tables.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlowerPhases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuideEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishingTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwlQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Songs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Videos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagerQuests.cpp
)
