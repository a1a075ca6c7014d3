# Plays the tower room's demo script headless: the developer jump into the lever room, the lever
# pulled, the caged reward lowered and opened, the crown taken. Checks the milestones in the log and
# that the solve reached the analytics once. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/tower.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 14 ARGS --scene 001_Tower_LeverPuzzle SCRIPT "${SCRIPT}" LOG "${WORK}/tower.log" TIMEOUT 60)
demo_read_log("${WORK}/tower.log" "The demo" log)

# The reward shown in the cage (the item, since it was never taken), then taken by the hero.
demo_expect_in_order("${log}" "The demo" "Room 14: reward shown (item)" "Room 14: reward taken")

demo_read_solves("${WORK}" solved)
set(sent "${solved_sent}")
if(NOT solved STREQUAL "custom_solvePuzzle1")
  message(FATAL_ERROR "The first floor's solve should be sent once as custom_solvePuzzle1:\n${sent}")
endif()
