# Plays the ball room headless from its demo script: the developer jump into the room, the first
# stage's ball pushed onto its ring, the second stage's ball sent east and then north onto its ring,
# the cage and the reward, and the reward taken. Checks the milestones in the log in order, that the
# solve reached the analytics once and that the pictures mid-way and at the end are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/ball.txt) and WORK (a scratch
# folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BallDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 9.5 SCRIPT "${SCRIPT}" DATA "${WORK}/early" LOG "${WORK}/second.log" PICTURE "${WORK}/second.png"
         TIMEOUT 120
         ARGS --scene 030_Tower_BallPuzzle)
demo_expect_not_flat("${WORK}/second.png" 100000 "The second stage with its ball rolling east")
demo_read_log("${WORK}/second.log" "The second stage" early)
if(early MATCHES "Puzzle Completed")
  message(FATAL_ERROR "The room was solved before its second stage was played:\n${early}")
endif()

demo_run(SECONDS 32 SCRIPT "${SCRIPT}" LOG "${WORK}/ball.log" PICTURE "${WORK}/taken.png" TIMEOUT 120
         ARGS --scene 030_Tower_BallPuzzle)
demo_read_log("${WORK}/ball.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Puzzle Completed" "Room 33: reward shown (item)"
                     "Room 33: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 100000 "The room after the reward is taken")

demo_expect_one_solve("${WORK}" "The ball room's solve")
