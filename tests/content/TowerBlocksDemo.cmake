# Plays the tower's hall of blocks headless from its demo script: the developer jump into the hall,
# the plate, the statue pushed into its hole, the three fire bowls, the beam carried by the mirrors
# to the eye, the rune it reveals, and the caged reward taken. Checks the milestones in the log.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/tower-blocks.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerBlocksDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 36 SCRIPT "${SCRIPT}" LOG "${WORK}/blocks.log" TIMEOUT 90
         ARGS --scene 002_Tower_BlocksHall)
demo_read_log("${WORK}/blocks.log" "The demo" log)

# Every block on the way had to work for the reward to be shown; then the hero took it.
demo_expect_in_order("${log}" "The demo" "Room 68: reward shown (item)" "Room 68: reward taken")
