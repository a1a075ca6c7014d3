# Sources of screens/map.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloudDissolve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudsZoneController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapWindowController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnlockZoneTrigger.cpp
)
