# Sources of this folder, added to the game library.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWindowController.cpp
)
# The home-decoration tutorial's trigger and arrival.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeDecorationTutorialTrigger.cpp
)
