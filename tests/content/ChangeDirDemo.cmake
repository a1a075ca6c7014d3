# Plays the change-direction room headless from its demo script: the developer jump into the room,
# the tiles turned by their plates in each of the three stages, the orb meeting each goal, the
# finished room showing its reward, and the reward taken. Checks the milestones in the log in
# order, that the solve reached the analytics once and that the pictures are not flat. Called by
# CTest with ZAD (the executable), SCRIPT (content/demo/changedir.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ChangeDirDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 3 SCRIPT "${SCRIPT}" LOG "${WORK}/start.log" PICTURE "${WORK}/stage1.png" TIMEOUT 60
         DATA "${WORK}/start-data" ARGS --scene 040_Tower_ChangeDirectionPuzzle)
demo_expect_not_flat("${WORK}/stage1.png" 100000 "The first stage's track")

demo_run(SECONDS 26 SCRIPT "${SCRIPT}" LOG "${WORK}/changedir.log" PICTURE "${WORK}/taken.png" TIMEOUT 120
         ARGS --scene 040_Tower_ChangeDirectionPuzzle)
demo_read_log("${WORK}/changedir.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Change-direction room: stage 2" "Change-direction room: stage 3"
                     "Change-direction room: finished" "Room 36: reward shown (item)" "Room 36: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 100000 "The finished room after the reward is taken")

demo_expect_one_solve("${WORK}" "The change-direction room's solve")
