# Tests of world, one list per part of the folder.
foreach(part blockers gates hours houses props rewards savepoints scenery seats travel traversal views weather)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
