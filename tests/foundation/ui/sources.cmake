target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloseUIWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfiguratorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputModuleReseterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenCoverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectableScaleAnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIFaderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITweenerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewLoadingScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSessionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZadMenuBlockerTest.cpp
)
