# Sources of cinematics/records.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CinematicRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CinematicsSaveController.cpp
)
