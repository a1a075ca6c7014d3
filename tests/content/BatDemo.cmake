# Plays the bat echo room headless from its demo script: the developer jump into the room, the
# stones slid into the sound chamber by chamber, both doors opened, the room solved and the reward
# taken. Checks the order of those steps, that the solve reached the analytics once and that the
# last picture is not flat. Called by CTest with ZAD (the executable), SCRIPT (content/demo/bat.txt)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BatDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 42 SCRIPT "${SCRIPT}" LOG "${WORK}/bat.log" PICTURE "${WORK}/taken.png" TIMEOUT 150
         ARGS --scene 016_Tower_BatPuzzle)
demo_read_log("${WORK}/bat.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Bat room: the first chamber's door opens"
                     "Bat room: the second chamber's door opens" "Bat room: the third chamber is solved"
                     "Room 16: reward taken")
demo_expect_not_flat("${WORK}/taken.png" 50000 "The third chamber after the reward is taken")

demo_expect_one_solve("${WORK}" "The bat room's solve")
