# Sources of quests, one list per part of the folder.
foreach(part config conditions actions events requests give books guide story sidestories state runner older cafeteria oldest mouse)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/triggers/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/storyrooms/sources.cmake)
