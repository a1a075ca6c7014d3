# Plays the mini fight headless from its demo script: the developer jump into the room, Zad walked in
# and his father's first line; the first pattern's flames hit him and the room loads anew and walks
# him in again; then the four phases in their order (the fire patterns, the mirror's light on the
# father while the lasers sweep, the shadow's balls sent back at him three times, the wheel's three),
# the defeat, his two lines, the room's record and the upper door he leaves by, which Zad then takes
# into the father's own room. Called by CTest with
# ZAD (the executable), SCRIPT (content/demo/minifight.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(MiniFightDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 165 SCRIPT "${SCRIPT}" LOG "${WORK}/minifight.log" PICTURE "${WORK}/won.png" TIMEOUT 300
         ARGS --scene 047_Tower_MiniFight)
demo_read_log("${WORK}/minifight.log" "The demo" log)
demo_expect_in_order("${log}" "The demo"
                     "Mini fight: Zad is walked in"
                     "Mini fight: phase 1 of 4 begins (kind 0)"
                     "Mini fight: Zad is hit, the room starts again"
                     "Mini fight: Zad is walked in"
                     "Loaded scene 047_Tower_MiniFight"
                     "Mini fight: phase 1 of 4 begins (kind 0)"
                     "Fire phase: ends"
                     "Mini fight: phase 2 of 4 begins (kind 1)"
                     "Mirror phase: the father is struck"
                     "Mirror phase: ends"
                     "Mini fight: phase 3 of 4 begins (kind 2)"
                     "Shadow clone phase: the father is hit (3 of 3)"
                     "Shadow clone phase: ends"
                     "Mini fight: phase 4 of 4 begins (kind 3)"
                     "Clone wheel phase: the father is hit (3 of 3)"
                     "Clone wheel phase: ends"
                     "Mini fight: the father is defeated"
                     "Mini fight: room 78 is recorded as won"
                     "Mini fight: the upper door opens"
                     "Mini fight: the father is gone through the upper door"
                     "Loaded scene 055_Tower_PreFinalBattle")
string(REGEX MATCHALL "Mini fight: Zad is hit" hits "${log}")
list(LENGTH hits hitCount)
if(NOT hitCount EQUAL 1)
  message(FATAL_ERROR "The demo was hit ${hitCount} times, not once:\n${log}")
endif()
demo_expect_not_flat("${WORK}/won.png" 50000 "The father's own room, reached through the upper door")
