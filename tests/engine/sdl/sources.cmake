# Tests of this engine module.
target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FrameClockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameDrawingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePacerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePainterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelPassesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlAudioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlEventTranslatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlInputMapTest.cpp
)

# The game in a window, up to its title: the screenshot taken there is not blank.
find_program(ZAD_XVFB_RUN xvfb-run)
add_test(NAME zad_windowed_title
         COMMAND ${CMAKE_COMMAND} -DZAD=$<TARGET_FILE:zad> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windowed_title
                 -DXVFB_RUN=${ZAD_XVFB_RUN} -P ${CMAKE_CURRENT_LIST_DIR}/WindowedTitle.cmake)
