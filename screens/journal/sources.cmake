# Sources of screens/journal.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AddItemToJournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishesAquariumUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FishesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlowersStoreUIController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FriendsPageController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeldViewerWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JornalLabelController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JornalWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicPageController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PedestalAquarium.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfiesController.cpp
)
