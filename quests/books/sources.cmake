# Sources of quests/books.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HanzoBooksWindowController.cpp
)
