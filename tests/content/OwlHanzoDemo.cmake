# The Owl's later requests played with the keyboard from the prepared slot (content/demo/owlhanzo.txt):
# the news of the moles rewarded with their scene event, the apple for Hanzo handed in through the
# give-item window, and the house's book tutorial its reward starts. Checks the log's milestones in
# order and that the pictures of the Owl's picture line and of the tutorial are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the run's script), SLOT (the prepared slot file)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(OwlHanzoDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 90 SCRIPT "${SCRIPT}" LOG "${WORK}/owl.log" TIMEOUT 240)
demo_read_log("${WORK}/owl.log" "The Owl's later requests" log)
demo_expect_in_order("${log}" "The Owl's later requests" "Loaded scene 001_Village" "Owl talks with the hero"
                     "Owl thanks the hero for OWL_Q2" "The moles are discovered" "Owl waits for the give-item window"
                     "Received: Apple x1" "Owl thanks the hero for OWL_Q3" "Loaded scene 008_Village_HanzoHouse"
                     "The book 3 is open" "Hanzo's book tutorial is over")

# The house's plank floor packs tighter than the square's grass: its own least size.
foreach(shot line:32.5:60000 house:68:15000)
  string(REPLACE ":" ";" shot "${shot}")
  list(GET shot 0 name)
  list(GET shot 1 seconds)
  list(GET shot 2 least)
  configure_file("${SLOT}" "${WORK}/${name}/saves/LV_S01.save" COPYONLY)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${SCRIPT}" PICTURE "${WORK}/${name}.png" SIZE 1280x720)
  demo_expect_not_flat("${WORK}/${name}.png" ${least} "The picture of the ${name}")
endforeach()
