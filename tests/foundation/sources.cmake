foreach(part core faces save audio localization ui tween util platform)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
endforeach()
