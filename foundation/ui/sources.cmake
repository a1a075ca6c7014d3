# Sources of foundation/ui.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Configurator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectableScaleAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITweener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloseUIWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputModuleReseter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadMenuBlocker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkipButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIFader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewLoadingScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogueBoxLayout.cpp
)
