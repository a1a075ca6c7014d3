# The boot, title and persistent scenes: the hub, the hero and the hub's windows.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubCollections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroOutfit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoWindowUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubPictureWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JournalPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapPieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapZonePages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicWindowUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesBoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesCredits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesHubUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesPersistent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesShop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenesTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TowerHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonLooksUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubToolsUi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevToolsUi.cpp
)
