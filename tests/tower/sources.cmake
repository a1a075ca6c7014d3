# Tests of tower, one list per part of the folder.
foreach(part blocks floors)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
