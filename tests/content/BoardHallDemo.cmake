# Plays the board hall's demo script headless: the developer jump into the hall, the tour of the lost
# piano keys, the keys taken, the turaco's, the unicorn's, the chameleon's two and the piano's boards opened from their
# pedestals and solved by tapping their pieces, the two doors opened and the caged reward taken.
# Checks the milestones in the log and looks at the bird in flight, the turaco's stone and hint,
# the laser chain, the chameleon's second board and the hall at the end; and, in the second hall,
# plays the key chest's rune lock to its key. Called by CTest with ZAD (the executable), SCRIPT (content/demo/board-hall.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BoardHallDemo.cmake ZAD SCRIPT WORK)

# The first visit's tour of the lost piano keys: the hero held while the view rests on each in turn.
demo_run(SECONDS 5.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/piano-tour.png" DATA "${WORK}/tour-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/piano-tour.png" 6000 "The hall's tour resting on the first lost piano key")

# The turaco board open, the bird on its way north to the second token.
demo_run(SECONDS 26.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/turaco.png" DATA "${WORK}/turaco-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/turaco.png" 6000 "The turaco board with the bird in flight")

# The unicorn board with its chain lit to the horn.
demo_run(SECONDS 41 SCRIPT "${SCRIPT}" PICTURE "${WORK}/unicorn.png" DATA "${WORK}/unicorn-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 90)
demo_expect_not_flat("${WORK}/unicorn.png" 6000 "The unicorn board with its beams")

# The turaco's door open: its stone fades in beside its pedestal under the door's camera.
demo_run(SECONDS 35.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/turaco-stone.png" DATA "${WORK}/stone-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/turaco-stone.png" 6000 "The hall with the turaco's stone fading in")

# The turaco's hint, read from the tablet on the west wall.
get_filename_component(demo_dir "${SCRIPT}" DIRECTORY)
demo_run(SECONDS 17 SCRIPT "${demo_dir}/board-hall-hint.txt" PICTURE "${WORK}/turaco-hint.png"
         DATA "${WORK}/hint-data" ARGS --scene 047_Tower_BoardHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/turaco-hint.png" 6000 "The turaco's hint board")

# The second hall's key chest: its runes set, the key taken, the doorway north unbarred.
demo_run(SECONDS 22 SCRIPT "${demo_dir}/board-hall2-chest.txt" LOG "${WORK}/chest.log" PICTURE "${WORK}/chest.png"
         DATA "${WORK}/chest-data" ARGS --scene 048_Tower_BoardHall TIMEOUT 60)
demo_read_log("${WORK}/chest.log" "The key chest" chestLog)
demo_expect_in_order("${chestLog}" "The key chest" "Key chest: the key is taken, the doorway opens")
demo_expect_not_flat("${WORK}/chest.png" 6000 "The second hall with its chest open")

# The chameleon's second board, mirrored, its first ring turned home.
demo_run(SECONDS 88 SCRIPT "${SCRIPT}" PICTURE "${WORK}/chameleon2.png" DATA "${WORK}/chameleon-data"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 120)
demo_expect_not_flat("${WORK}/chameleon2.png" 6000 "The chameleon's second board")

demo_run(SECONDS 183 SCRIPT "${SCRIPT}" LOG "${WORK}/hall.log" PICTURE "${WORK}/hall.png"
         ARGS --scene 047_Tower_BoardHall TIMEOUT 280)
demo_read_log("${WORK}/hall.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Board hall: the Turaco board is solved" "Laser board 0 solved"
                     "Board hall: the Unicorn board is solved" "Colour board 0 solved"
                     "Colour board 1 solved" "Board hall: the Chameleon board is solved" "Primera fase completada"
                     "Segunda fase completada" "Tercera fase completada" "Board hall: the Piano board is solved"
                     "Room 19: reward shown (item)" "Room 19: reward taken")
demo_expect_not_flat("${WORK}/hall.png" 6000 "The board hall with its reward taken")
