# Plays the beaver's mill headless from its demo script: the developer jump into the room, the
# sluice opened and the dam block slid into the race, the first door opened under its camera, the
# lever banks set, both upper turbines turning, the cage and the reward, and the reward taken.
# Checks the milestones in the log in order, that the solve reached the analytics once and that the
# pictures mid-way and at the end are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/beaver.txt) and WORK (a scratch
# folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BeaverDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 16 SCRIPT "${SCRIPT}" DATA "${WORK}/early" LOG "${WORK}/levers.log" PICTURE "${WORK}/levers.png"
         TIMEOUT 120
         ARGS --scene 034_Tower_BeaverPuzzle)
demo_expect_not_flat("${WORK}/levers.png" 100000 "The second room, its east levers set")
demo_read_log("${WORK}/levers.log" "The second room" early)
if(early MATCHES "reward shown")
  message(FATAL_ERROR "The room was solved before its west levers were set:\n${early}")
endif()

demo_run(SECONDS 41 SCRIPT "${SCRIPT}" LOG "${WORK}/beaver.log" PICTURE "${WORK}/taken.png" TIMEOUT 120
         ARGS --scene 034_Tower_BeaverPuzzle)
demo_read_log("${WORK}/beaver.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Room 43: reward shown (item)" "Room 43: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 100000 "The room after the reward is taken")

demo_expect_one_solve("${WORK}" "The beaver room's solve")
