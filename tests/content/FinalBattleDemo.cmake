# Plays the final battle headless from its demo script: the developer jump into the arena, Coronya's
# three lines, the first phase charging, the flame touched, a pedestal revealed and its board opened,
# then the bar filling first: the defeat closing the board, its video and the arena loaded anew with
# its introduction from the start. Then the way in: the father's room, his lines and his change, and
# the white flash into the arena. Checks the steps of each run in order and that their last pictures
# are not flat. Called by CTest with ZAD (the executable), SCRIPT (content/demo/final-battle.txt),
# TALK (content/demo/final-battle-talk.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FinalBattleDemo.cmake ZAD SCRIPT TALK WORK)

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

# The way in: the father's room, his five lines and his change, the white flash into the arena.
file(REMOVE_RECURSE "${WORK}/data")
demo_run(SECONDS 30 SCRIPT "${TALK}" LOG "${WORK}/final-battle-talk.log" PICTURE "${WORK}/arena.png" TIMEOUT 120
         ARGS --scene 055_Tower_PreFinalBattle)
demo_read_log("${WORK}/final-battle-talk.log" "The talk's demo" talk)
demo_expect_in_order("${talk}" "The talk's demo"
                     "Pre-battle room: Zad's father speaks"
                     "Pre-battle room: the father becomes the cult master"
                     "Pre-battle room: into the arena"
                     "Final battle: the cult master rises"
                     "Loaded scene Final_Battle_v2")
demo_expect_not_flat("${WORK}/arena.png" 50000 "The arena reached from the father's room")
