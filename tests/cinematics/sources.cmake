# Tests of cinematics, one list per part of the folder.
foreach(part kit tutorials images credits records playback cutscenes)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
