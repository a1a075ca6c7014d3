# Plays the racoon room headless from its demo script: the developer jump into the room, the three
# ball courses won tower by tower and the statue broken. Checks the order of those steps, that the
# solve reached the analytics once and that the last picture is not flat. Called by CTest with ZAD
# (the executable), SCRIPT (content/demo/racoon.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RacoonDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 50 SCRIPT "${SCRIPT}" LOG "${WORK}/racoon.log" PICTURE "${WORK}/freed.png" TIMEOUT 150
         ARGS --scene 018_Tower_RacoonPuzzle)
demo_read_log("${WORK}/racoon.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Racoon room: ball puzzle 1 solved" "Racoon room: ball puzzle 2 solved"
                     "Racoon room: ball puzzle 3 solved" "Racoon room: the statue breaks")
demo_expect_not_flat("${WORK}/freed.png" 50000 "The hall after the statue broke")

demo_expect_one_solve("${WORK}" "The racoon room's solve")
