# Sources of quests, one list per part of the folder.
foreach(part config conditions actions events requests give books guide story sidestories state runner older cafeteria oldest mouse lakes triggers storyrooms)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
