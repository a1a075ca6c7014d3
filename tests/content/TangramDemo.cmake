# Plays the tangram room's demo script headless: the developer jump into the room, the first board
# opened from its pedestal, its two pieces carried by the pointer onto their places, the board
# solved and closed and its pedestal lit. Checks the milestone in the log and looks at the board and
# the room in two pictures. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/tangram.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TangramDemo.cmake ZAD SCRIPT WORK)

# The board open, its first piece already on its place and the second on the way.
demo_run(SECONDS 11 SCRIPT "${SCRIPT}" PICTURE "${WORK}/board.png" SIZE 640x360 DATA "${WORK}/board-data"
         ARGS --scene 019_Tower_TangramPuzzle TIMEOUT 60)
demo_expect_not_flat("${WORK}/board.png" 6000 "The open tangram board")

demo_run(SECONDS 15 SCRIPT "${SCRIPT}" LOG "${WORK}/tangram.log" PICTURE "${WORK}/room.png" SIZE 640x360
         ARGS --scene 019_Tower_TangramPuzzle TIMEOUT 60)
demo_read_log("${WORK}/tangram.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Puzzle 0 Completed")
if(log MATCHES "Puzzle [1-6] Completed")
  message(FATAL_ERROR "The demo solved a board it never opened:\n${log}")
endif()
demo_expect_not_flat("${WORK}/room.png" 6000 "The tangram room after its first board")
