# Sources of screens/name.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputNameController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LetterButonController.cpp
)
