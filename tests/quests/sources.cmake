# Tests of quests, one list per part of the folder.
foreach(part books config give guide)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
