# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputDeviceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInputTest.cpp
)
