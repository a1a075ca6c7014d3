# Tests of items, one list per part of the folder.
foreach(part catalogue bag pickups shop crafting chests)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
