# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FramePacerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePainterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlAudioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlEventTranslatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlInputMapTest.cpp
)
