# Sources of items/catalogue.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ItemDataSaveController.cpp
)
