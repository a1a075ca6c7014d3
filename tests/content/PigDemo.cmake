# Plays the pig's room headless from its demo script: the developer jump into the room, the three
# unlit fire bowls lit, the big bowl, the cage and the reward, the pig let out, and the reward taken.
# Checks the milestones in the log in order, that the solve reached the analytics once and that
# the last picture is not flat. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/pig.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(PigDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 42 SCRIPT "${SCRIPT}" LOG "${WORK}/pig.log" PICTURE "${WORK}/taken.png" TIMEOUT 120
         ARGS --scene 011_Tower_PigPuzzle)
demo_read_log("${WORK}/pig.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Room 27: reward shown (item)" "The pig is let out"
                     "Room 27: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 100000 "The room after the reward is taken")

demo_expect_one_solve("${WORK}" "The pig room's solve")
