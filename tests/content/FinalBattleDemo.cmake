# Plays the final battle headless from its demo script: the developer jump into the arena, Coronya's
# three lines, the first phase charging, the flame touched, a pedestal revealed and its board opened,
# then the bar filling first: the defeat closing the board, its video and the arena loaded anew with
# its introduction from the start. Then the way in: the father's room, its fight won, his lines and
# his change, and the white flash into the arena. Then the win: each phase's board solved by the keys and the
# pointer, the final blow, the winning video and the credits (final-battle-win.txt beside SCRIPT).
# Checks the steps of each run in order and that their last pictures are not flat. Called by CTest
# with ZAD (the executable), SCRIPT (content/demo/final-battle.txt), TALK
# (content/demo/final-battle-talk.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FinalBattleDemo.cmake ZAD SCRIPT TALK WORK)
get_filename_component(demos "${SCRIPT}" DIRECTORY)
set(WIN "${demos}/final-battle-win.txt")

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

# The way in: the father's room, its fight won, his five lines and his change, the white flash into
# the arena.
file(REMOVE_RECURSE "${WORK}/data")
demo_run(SECONDS 110 SCRIPT "${TALK}" LOG "${WORK}/final-battle-talk.log" PICTURE "${WORK}/arena.png" TIMEOUT 240
         ARGS --scene 055_Tower_PreFinalBattle)
demo_read_log("${WORK}/final-battle-talk.log" "The talk's demo" talk)
demo_expect_in_order("${talk}" "The talk's demo"
                     "Pre-final battle: the real father is hit"
                     "Pre-final battle: the father is gone through the far door"
                     "Pre-battle room: Zad's father speaks"
                     "Pre-battle room: the father becomes the cult master"
                     "Pre-battle room: into the arena"
                     "Final battle: the cult master rises"
                     "Loaded scene Final_Battle_v2")
demo_expect_not_flat("${WORK}/arena.png" 50000 "The arena reached from the father's room")

# The win: three phases, each board solved before the bar fills, the final blow, the cult master's
# last line, the winning video and the credits. The input follows the draws of the game's seeded
# random source, so a lost phase means the draws or the boards changed under it. The strict judge
# lets no flat video pass, so the winning video must show its pictures.
file(REMOVE_RECURSE "${WORK}/data")
set(judging "$ENV{ZAD_SCREEN_JUDGE}")
set(ENV{ZAD_SCREEN_JUDGE} strict)
demo_run(SECONDS 118 SCRIPT "${WIN}" LOG "${WORK}/final-battle-win.log" PICTURE "${WORK}/credits.png" TIMEOUT 240
         ARGS --scene Final_Battle_v2)
set(ENV{ZAD_SCREEN_JUDGE} "${judging}")
demo_read_log("${WORK}/final-battle-win.log" "The win's demo" win)
if(win MATCHES "Zad is defeated")
  message(FATAL_ERROR "The win's demo lost a phase to the bar: the flame, the pedestals or the boards "
                      "were drawn otherwise, or a board solves otherwise; walk ${WIN} again:\n${win}")
endif()
set(phases)
foreach(phase 1 2 3)
  list(APPEND phases "Final battle: phase ${phase} of 3 charges" "Final battle: the flame reveals pedestal"
       " board opens")
  if(phase LESS 3)
    list(APPEND phases "Final battle: the orb strikes the cult master")
  endif()
endforeach()
demo_expect_in_order("${win}" "The win's demo"
                     "Final battle: the cult master rises"
                     ${phases}
                     "Final battle: the final blow"
                     "Final battle: Zad wins"
                     "Final battle: on to the credits"
                     "Loaded scene 002_Credits")
string(REGEX MATCHALL "the orb strikes the cult master" strikes "${win}")
list(LENGTH strikes strikeCount)
if(NOT strikeCount EQUAL 2)
  message(FATAL_ERROR "The win's demo should strike the cult master twice before the final blow:\n${win}")
endif()
demo_expect_not_flat("${WORK}/credits.png" 50000 "The credits after the win")

# The same input stopped while the winning video plays: the win is logged, the credits not yet.
file(REMOVE_RECURSE "${WORK}/data")
demo_run(SECONDS 102 SCRIPT "${WIN}" LOG "${WORK}/final-battle-video.log" TIMEOUT 240 ARGS --scene Final_Battle_v2)
demo_read_log("${WORK}/final-battle-video.log" "The win's video demo" video)
demo_expect_in_order("${video}" "The win's video demo" "Final battle: Zad wins")
if(video MATCHES "on to the credits")
  message(FATAL_ERROR "The winning video did not hold the game before the credits:\n${video}")
endif()
