# Tests of npc, one list per part of the folder.
foreach(part companion camp dialogue events friendship older speech talk villagers helpers)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
