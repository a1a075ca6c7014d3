# What the foundation, the hero and the world use of the board puzzles.
target_sources(zadgame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/boards/PointerInteractuable.cpp
)
# The walk-in rooms, one folder each.
foreach(room helena horse ice boat didi toucan duck shared pig catlaser crow owl changedir mouse sirka raglan book glass bat)
  include(${CMAKE_CURRENT_LIST_DIR}/rooms/${room}/sources.cmake)
endforeach()
