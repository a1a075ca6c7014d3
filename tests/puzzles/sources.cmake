# Tests of this folder.
target_sources(game_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rooms/DarkPuzzleControllerTest.cpp
)
# The walk-in rooms, one folder each.
foreach(room helena horse ice boat didi toucan duck)
  include(${CMAKE_CURRENT_LIST_DIR}/rooms/${room}/sources.cmake)
endforeach()
