# Plays the potion room's demo script headless: the developer jump into the board hall, through its
# north doorway into the alchemist's room, the three pipe boards opened from their pedestals, their
# pieces turned to stand and the water let go into the flasks, the stone door to the third board
# opened, the caged reward taken, and across the planks over the gutter by the way out back to the
# hall. Checks the milestones in the log and looks at a board with its water running and at the
# room with its reward taken. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/potion.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(PotionDemo.cmake ZAD SCRIPT WORK)

# The second board: the water running down both columns into the flasks.
demo_run(SECONDS 46.8 SCRIPT "${SCRIPT}" PICTURE "${WORK}/board.png" DATA "${WORK}/board-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/board.png" 6000 "The second potion board with its water running")

# The room solved: the planks over the gutter, the cage open, the reward in the bag.
demo_run(SECONDS 93.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/room.png" DATA "${WORK}/room-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 120)
demo_expect_not_flat("${WORK}/room.png" 6000 "The potion room with its reward taken")

demo_run(SECONDS 105 SCRIPT "${SCRIPT}" LOG "${WORK}/potion.log" PICTURE "${WORK}/hall.png"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 120)
demo_read_log("${WORK}/potion.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Loaded scene 050_Tower_PotionPuzzle" "Potion board 1 finished"
                     "Potion board 2 finished" "Potion room: the door to the third board opens"
                     "Potion board 3 finished" "Potion room solved" "Room 70: reward taken"
                     "Loaded scene 047_Tower_BoardHall")
string(REGEX MATCHALL "Finish Puzzle" finished "${log}")
list(LENGTH finished count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "Each board should finish once, not ${count} times in all:\n${log}")
endif()
demo_expect_not_flat("${WORK}/hall.png" 6000 "The board hall, reached by the potion room's way out")
