# Plays the lily pond's demo script headless: the developer jump into the boat room, the boat rowed
# over the pond, the reward revealed, the cage opened, the reward taken and the boat rowed home.
# Checks the milestones in the log in order, that the boat never crashed and that the solve reached
# the analytics once. Called by CTest with ZAD (the executable), SCRIPT (content/demo/boat.txt) and
# WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BoatDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 30 SCRIPT "${SCRIPT}" LOG "${WORK}/boat.log" PICTURE "${WORK}/home.png" TIMEOUT 90
         ARGS --scene 020_Tower_BoatPuzzle)
demo_read_log("${WORK}/boat.log" "The demo" log)
if(log MATCHES "The boat crashed")
  message(FATAL_ERROR "The boat crashed on the demo's way:\n${log}")
endif()

# Out at the far bank, the reward shown (the item, never taken before) and taken, home again.
demo_expect_in_order("${log}" "The demo" "Boat arrived: true" "Room 20: reward shown (item)"
                     "Room 20: reward taken" "Boat arrived: false")

demo_expect_one_solve("${WORK}" "The pond's solve")
