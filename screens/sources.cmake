# Sources of screens, one list per part of the folder.
foreach(part map pause hud name reward prompts journal dev)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
