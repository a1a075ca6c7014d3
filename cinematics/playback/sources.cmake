# Sources of cinematics/playback.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicCloundsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicFinalPuzzlesRoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutsceneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DorothyCutsceneDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntroCameraEasing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRemoteControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoPictures.cpp
)
