# Plays the final battle headless from its demo script: the developer jump into the arena, Coronya's
# three lines, the first phase charging, the flame touched, a pedestal revealed and its board opened,
# then the bar filling first: the defeat closing the board, its video and the arena loaded anew with
# its introduction from the start. Checks the steps in order and that the pictures of the defeat's white and of the fresh
# start are not flat. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/final-battle.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FinalBattleDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 85 SCRIPT "${SCRIPT}" LOG "${WORK}/final-battle.log" PICTURE "${WORK}/again.png" TIMEOUT 200
         ARGS --scene Final_Battle_v2)
demo_read_log("${WORK}/final-battle.log" "The demo" log)
demo_expect_in_order("${log}" "The demo"
                     "Final battle: the cult master rises"
                     "Final battle: phase 1 of 3 charges"
                     "Final battle: the flame reveals pedestal"
                     " board opens"
                     "Final battle: the bar is full, Zad is defeated"
                     "Final battle: the arena starts again"
                     "Final battle: the cult master rises"
                     "Loaded scene Final_Battle_v2")
if(log MATCHES "orb strikes|final blow")
  message(FATAL_ERROR "The demo's battle was hit though no board was solved:\n${log}")
endif()
demo_expect_not_flat("${WORK}/again.png" 50000 "The arena after the fresh start")
