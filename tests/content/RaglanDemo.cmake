# Plays Raglan's paths headless from their demo script: the developer jump into the room, blue,
# red and blue again by the levers, the far side reached and the reward taken. Checks that the
# reward was taken, that the solve reached the analytics once and that the last picture is not
# flat. Called by CTest with ZAD (the executable), SCRIPT (content/demo/raglan.txt) and WORK (a
# scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RaglanDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 15 SCRIPT "${SCRIPT}" LOG "${WORK}/raglan.log" PICTURE "${WORK}/taken.png" TIMEOUT 90
         ARGS --scene 043_Tower_RaglanPuzzle)
demo_read_log("${WORK}/raglan.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Room 39: reward taken")
# Much of the picture is the void under the paths, black on purpose.
demo_expect_not_flat("${WORK}/taken.png" 50000 "The far side after the reward is taken")

demo_expect_one_solve("${WORK}" "Raglan's solve")
