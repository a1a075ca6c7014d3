# Tests of quests, one list per part of the folder.
foreach(part actions books config events give guide runner sidestories state older cafeteria oldest story mouse lakes triggers storyrooms)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
