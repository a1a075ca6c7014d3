# Plays Lucy's room of the dark double headless from its demo script: the developer jump into the
# room, the double walking as Zad's mirror image into the bar that stops them both, the way round to
# the two switches held at once, the crate pulled at the pair's shared slower pace, the second phase's
# switch, the finishing plate, the reward taken in the open and the portal to the jungle with its star.
# Then Merlin's room from its own script, through its four phases to the reward. Checks the steps in
# the logs in order and that the pictures are not flat. Called by CTest with ZAD (the executable),
# SCRIPT (content/demo/lucy.txt), MERLIN_SCRIPT (content/demo/merlin.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(MirrorRoomsDemo.cmake ZAD SCRIPT MERLIN_SCRIPT WORK)

demo_run(SECONDS 1.7 SCRIPT "${SCRIPT}" LOG "${WORK}/blocked.log" PICTURE "${WORK}/blocked.png" TIMEOUT 60
         DATA "${WORK}/blocked-data" ARGS --scene 052_Tower_LucyPuzzle)
demo_read_log("${WORK}/blocked.log" "The blocked pair" blocked)
demo_expect_in_order("${blocked}" "The blocked pair" "Dark double: a wall ahead of it stops Zad")
demo_expect_not_flat("${WORK}/blocked.png" 60000 "Zad and his double stopped by the bar")

demo_run(SECONDS 39 SCRIPT "${SCRIPT}" LOG "${WORK}/lucy.log" PICTURE "${WORK}/jungle.png" TIMEOUT 150
         ARGS --scene 052_Tower_LucyPuzzle)
demo_read_log("${WORK}/lucy.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Dark double: a wall ahead of it stops Zad" "Lucy room: phase 1"
                     "Dark double: the pair walks at 70% of its pace"
                     "Dark double: the pair walks at 100% of its pace" "Lucy room: phase 2" "Room 72: reward shown (item)" "Room 72: reward taken"
                     "Lucy room: the jungle's star" "Loaded scene 000_Jungle")
demo_expect_not_flat("${WORK}/jungle.png" 100000 "The jungle Zad is sent to")

demo_run(SECONDS 18 SCRIPT "${MERLIN_SCRIPT}" LOG "${WORK}/merlin.log" PICTURE "${WORK}/merlin.png" TIMEOUT 120
         DATA "${WORK}/merlin-data" ARGS --scene 053_Tower_MerlinPuzzle)
demo_read_log("${WORK}/merlin.log" "Merlin's room" merlin)
demo_expect_in_order("${merlin}" "Merlin's room" "Merlin room: switch Switch0 raises its walls" "Merlin room: phase 1"
                     "Merlin room: phase 2" "Merlin room: switch Switch2 raises its walls" "Room 73: solved"
                     "Merlin room: phase 3" "Room 73: reward taken")
demo_expect_not_flat("${WORK}/merlin.png" 80000 "Merlin's reward phase after the reward is taken")
