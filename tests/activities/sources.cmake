# Tests of activities, one list per part of the folder.
foreach(part decoration digging garden music)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
