# Sources of screens/hud.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BagOverwritter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisableMainCanvasOnEnalbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUDDeactivator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeartsControllerUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewTimeClock.cpp
)
