# Sources of this engine module: the windowed front end over SDL2.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DrawList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePacer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroundPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelPasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlDrawer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlEventTranslator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlInputMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoftwareFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextPainter.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZAD_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer)
# Public: the translation layer's header speaks SDL's key and button codes.
target_link_libraries(engine PUBLIC PkgConfig::ZAD_SDL2 ${CMAKE_DL_LIBS})
# The software frame's passes over whole pictures are plain loops the compiler can run many bytes at
# a time; -O2 leaves most of them one byte at a time.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/SdlDrawer.cpp PROPERTIES
  COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O3>")
# The light map's loops choose (a light reaches a cell or not, a level is clamped) rather than
# branch only when no floating-point operation may trap or set errno; neither changes a result.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PixelPasses.cpp PROPERTIES
  COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O3;-fno-trapping-math;-fno-math-errno>")
