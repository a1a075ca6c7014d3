# Tests of player: its own, then one list per part of the folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroHoldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroSwitchOffTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerHintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEffectsTest.cpp
)
foreach(part camera gathering interaction movement tools touch)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
