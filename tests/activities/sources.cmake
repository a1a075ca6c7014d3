# Tests of activities, one list per part of the folder.
foreach(part decoration digging fishing garden music)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/photo/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/wardrobe/sources.cmake)
