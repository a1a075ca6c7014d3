# The overworld: the forest, the village and the zones of the road.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ForestGathering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseChest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LakesUnlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LostBooks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBeach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCaves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesDesert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesForest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesJungle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesLake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesMountain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesSwamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTowerExterior.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesVillage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesVillageTalk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryTriggers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageCrafting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageDay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageOwl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageRequests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillageScenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagersShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VillagersVillage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldChests.cpp
)
