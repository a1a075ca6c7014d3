# Plays the tangram room's demo script headless: the developer jump into the room, the seven boards
# opened from their pedestals and solved by carrying their pieces with the pointer, the door to the
# north hall, the extra pedestal and the caged reward taken. Checks the milestones in the log, that
# the solve reached the analytics once, and looks at an open board and at the room at the end.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/tangram.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TangramDemo.cmake ZAD SCRIPT WORK)

# The first board open, its square on its place and the roof on the way.
demo_run(SECONDS 11 SCRIPT "${SCRIPT}" PICTURE "${WORK}/board.png" SIZE 640x360 DATA "${WORK}/board-data"
         ARGS --scene 019_Tower_TangramPuzzle TIMEOUT 60)
demo_expect_not_flat("${WORK}/board.png" 6000 "The open tangram board")

demo_run(SECONDS 160 SCRIPT "${SCRIPT}" LOG "${WORK}/tangram.log" PICTURE "${WORK}/room.png" SIZE 640x360
         ARGS --scene 019_Tower_TangramPuzzle TIMEOUT 120)
demo_read_log("${WORK}/tangram.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Puzzle 0 Completed" "Puzzle 1 Completed" "Puzzle 2 Completed"
                     "Puzzle 4 Completed" "Puzzle 3 Completed" "Puzzle 5 Completed" "Puzzle 6 Completed"
                     "Room 30: reward taken")
string(REGEX MATCHALL "Puzzle [0-9] Completed" solves "${log}")
list(LENGTH solves count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "Each of the seven boards should be solved once, not ${count} times:\n${log}")
endif()
demo_expect_not_flat("${WORK}/room.png" 6000 "The tangram room with its reward taken")

demo_read_solves("${WORK}" solved)
set(sent "${solved_sent}")
if(NOT solved STREQUAL "custom_solvePuzzle15")
  message(FATAL_ERROR "The room's solve should be sent once as custom_solvePuzzle15:\n${sent}")
endif()
