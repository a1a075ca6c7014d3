# Sources of player: its own, then one list per part of the folder.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeroHold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroSwitchOff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerFaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerHint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerControllerInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEffects.cpp
)
foreach(part movement interaction tools gathering camera touch)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
