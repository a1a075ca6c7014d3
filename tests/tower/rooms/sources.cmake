# Tests of tower/rooms; CageRig.h is a room's hanging cage.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CageItemPuzzlesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckBellCinematicTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutsceneSaveControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventIfItemPuzzleCollectedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleRewardControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleRoomRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePuzzleControllerTest.cpp
)
