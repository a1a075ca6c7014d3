# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CanvasGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputFieldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnScreenControlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectTransformTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTest.cpp
)
