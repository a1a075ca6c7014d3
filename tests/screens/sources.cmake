# Tests of screens, one list per part of the folder.
foreach(part dev hud journal map name pause prompts reward)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
