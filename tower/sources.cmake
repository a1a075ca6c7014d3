# Sources of tower, one list per part of the folder.
foreach(part floors hub rooms blocks elevator blockers)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
