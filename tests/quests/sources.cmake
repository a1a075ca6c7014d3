# Tests of quests, one list per part of the folder.
foreach(part actions books config events give guide runner sidestories state older cafeteria oldest story mouse)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/triggers/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/storyrooms/sources.cmake)
