# Sources of activities, one list per part of the folder.
foreach(part music decoration garden digging photo fishing wardrobe)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
