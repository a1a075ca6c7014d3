# Sources of foundation/core.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerNameEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControllerWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Room.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneController.cpp
)
# The keyed hold on the hero.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/KeyHold.cpp
)
# The hub's dialogue box.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubDialogueBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubFaces.cpp
)
# The boot road: reset scene and splashes.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckAnyInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashController.cpp
)
# The hub's videos, chapter badges and map sequences.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubSequences.cpp
)
# The title and its save slots.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadButtonMenu.cpp
)
# The hub's window openers.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HubWindowLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HubWindowOpeners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuStopper.cpp
)
