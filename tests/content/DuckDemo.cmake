# Plays the duck maze's demo script headless: the developer jump into the maze, its five exits walked
# in the right order with their fades, the final room shown and the cage lowered over the reward.
# Checks that no exit was a wrong one, that the reward was shown once the plinth was reached, that
# the solve reached the analytics once and that the final picture is no flat frame. Called by CTest
# with ZAD (the executable), SCRIPT (content/demo/duck.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DuckDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 40 SCRIPT "${SCRIPT}" LOG "${WORK}/duck.log" PICTURE "${WORK}/final.png" TIMEOUT 120
         ARGS --scene 026_Tower_DuckPuzzle)
demo_read_log("${WORK}/duck.log" "The demo" log)
if(log MATCHES "Wrong Path")
  message(FATAL_ERROR "The demo took a wrong exit:\n${log}")
endif()
demo_expect_in_order("${log}" "The demo" "Room 31: reward shown (item)")

demo_expect_one_solve("${WORK}" "The maze's solve")
# A flat frame compresses to a few kilobytes; the maze's final room takes far more.
demo_expect_not_flat("${WORK}/final.png" 100000 "The final room's picture")
