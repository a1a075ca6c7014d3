# Sources of quests, one list per part of the folder.
foreach(part config conditions actions events requests give books guide lakes story sidestories state runner older cafeteria oldest)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
