# Sources of activities/decoration.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Grid.cpp
)
