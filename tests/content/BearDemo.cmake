# Plays the bear's room headless from its demo script: the developer jump into the room, the green
# plate that opens the doorway, both levers that swing the beams onto the statue's eyes and show the
# third clue, the rune window set to the clues, and the reward taken. Checks the milestones in the
# log, that the solve reached the analytics once, and looks at the lit eyes, the set runes and the
# room at the end. Called by CTest with ZAD (the executable), SCRIPT (content/demo/bear.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BearDemo.cmake ZAD SCRIPT WORK)

# Both eyes lit: the beams on the statue and its third clue shown above it.
demo_run(SECONDS 11.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/eyes.png" DATA "${WORK}/eyes-data"
         ARGS --scene 033_Tower_BearPuzzle TIMEOUT 60)
demo_expect_not_flat("${WORK}/eyes.png" 100000 "The bear statue with both eyes lit")

# The rune window, its first three plates turned to the clues.
demo_run(SECONDS 20.6 SCRIPT "${SCRIPT}" PICTURE "${WORK}/runes.png" DATA "${WORK}/runes-data"
         ARGS --scene 033_Tower_BearPuzzle TIMEOUT 60)
demo_expect_not_flat("${WORK}/runes.png" 6000 "The rune window with three plates set")

demo_run(SECONDS 28 SCRIPT "${SCRIPT}" LOG "${WORK}/bear.log" PICTURE "${WORK}/taken.png" TIMEOUT 90
         ARGS --scene 033_Tower_BearPuzzle)
demo_read_log("${WORK}/bear.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Puzzle Finished" "Room 35: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 100000 "The room after the reward is taken")

demo_expect_one_solve("${WORK}" "The bear room's solve")
