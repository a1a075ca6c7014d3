# The window puzzles, one folder each beside what they share.
foreach(board common keychest tangram slidingtile mini turaco unicorn chameleon piano hanoi memory gears dog cowchicken)
  include(${CMAKE_CURRENT_LIST_DIR}/boards/${board}/sources.cmake)
endforeach()
# The walk-in rooms, one folder each.
foreach(room helena horse ice boat didi toucan duck shared pig catlaser crow owl ball rabbit dice changedir mouse sirka raglan book glass bat racoon bear beaver sue finalstage potion lucy merlin)
  include(${CMAKE_CURRENT_LIST_DIR}/rooms/${room}/sources.cmake)
endforeach()
