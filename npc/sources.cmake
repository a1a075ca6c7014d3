# Sources of npc, one list per part of the folder.
foreach(part villagers dialogue friendship older companion camp events speech talk helpers)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
