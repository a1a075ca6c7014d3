# Sources of world, one list per part of the folder.
foreach(part gates savepoints hours houses travel weather scenery views props blockers seats traversal rewards)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
