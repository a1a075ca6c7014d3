# Sources of tower/rooms.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CageItemPuzzles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckBellCinematic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutsceneSaveController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventIfItemPuzzleCollected.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleRewardController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleRoomRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePuzzleController.cpp
)
