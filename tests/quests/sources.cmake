# Tests of quests, one list per part of the folder.
foreach(part actions books config events give guide lakes runner sidestories state older cafeteria oldest)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
