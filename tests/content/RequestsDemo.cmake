# Plays the village's small requests headless from the prepared slot with three wood, two stones and
# three apples (content/demo/requests.txt): the hero walks to the Rabbit by Zad's house and talks to
# it, the apples go, its thanks show in its bubble and a stool comes two seconds later. Then, from the
# same slot, the hero stands by the Owl (content/demo/owlquest.txt): its bubble shows its quest mark,
# then the row of the two stones it asks for, ticked, the bag holding them. Checks the log's
# milestones in order and that the pictures are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the Rabbit's script), OWL (the Owl's script),
# SLOT (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RequestsDemo.cmake ZAD SCRIPT OWL SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 32 SCRIPT "${SCRIPT}" LOG "${WORK}/rabbit.log" PICTURE "${WORK}/stool.png")
demo_read_log("${WORK}/rabbit.log" "The Rabbit's run" rabbit)
demo_expect_in_order("${rabbit}" "The Rabbit's run" "Apple x3" "Loaded scene 001_Village"
                     "The Rabbit says RabbitThanks" "Request reward: 1 Stool")
demo_expect_none("${rabbit}" "The Rabbit's run" "nothing was taken" "Backpack is full" "Corrupt preference file")
demo_expect_not_flat("${WORK}/stool.png" 100000 "The picture of the stool")

# The Rabbit's thanks in its bubble, before the stool comes.
configure_file("${SLOT}" "${WORK}/thanks/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 29 DATA "${WORK}/thanks" SCRIPT "${SCRIPT}" LOG "${WORK}/thanks.log" PICTURE "${WORK}/thanks.png")
demo_expect_not_flat("${WORK}/thanks.png" 100000 "The picture of the Rabbit's thanks")

# By the Owl with the two stones in the bag: its mark, then its row ticked.
configure_file("${SLOT}" "${WORK}/owl/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 30 DATA "${WORK}/owl" SCRIPT "${OWL}" LOG "${WORK}/owl.log" PICTURE "${WORK}/owl.png")
demo_read_log("${WORK}/owl.log" "The Owl's run" owl)
demo_expect_in_order("${owl}" "The Owl's run" "Stone x2" "Loaded scene 001_Village"
                     "The Owl's bubble shows Mark.Quest" "The Owl's bubble shows its rows: Stone x2, 1 ticked")
demo_expect_not_flat("${WORK}/owl.png" 100000 "The picture of the Owl's ticked row")
