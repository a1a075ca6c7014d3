# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimeControllerTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SavePointTest.cpp
)
# Hour-driven scene objects, berry bushes and balloon travel.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlwaysNightModeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutomaticLampTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BellControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BerryBushTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableObjOnHourTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseTimeControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TeleportWindowControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControlledLightTest.cpp
)
# The gate network, house interiors, pass-the-time, seats and traversal pieces.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InternalRoomsControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PassTheTimeControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BenchSittingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SittingAreaTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StairTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MazeDoorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirectionColliderJumpTest.cpp
)
# Trees.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InteractuableTreeTest.cpp
)
# Path blockers and the overworld's reward mini-puzzles.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BloquerControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlockerCompanionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardMiniPuzzlesTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WeatherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LightShaftsTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RelaxationViewTest.cpp
)
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SceneryEffectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TorchesCavesCameraTest.cpp
)
