# Sources of screens/name.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputNameController.cpp
)
