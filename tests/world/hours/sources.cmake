# Tests of world/hours.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AlwaysNightModeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutomaticLampTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BellControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableObjOnHourTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseTimeControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControlledLightTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeDisplayerTest.cpp
)
