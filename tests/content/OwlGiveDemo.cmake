# Hands the Owl's request in with one device only, from the prepared slot with three wood, two stones
# and three apples: with the keyboard (content/demo/owlgive.txt) the right arrow moves the give-item
# window's selection from the wood to the stones and F4 hands them in; with a gamepad
# (content/demo/owlpad.txt) the d-pad walks and moves it, and West gives. Then the game is saved at
# the forest's stone. Checks the log's milestones in order, that the slot file holds the request done
# and the stones gone, and that the window's picture is not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the run's script), DEVICE (its name, for the
# messages), SLOT (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(OwlGiveDemo.cmake ZAD SCRIPT DEVICE SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 72 SCRIPT "${SCRIPT}" LOG "${WORK}/give.log" PICTURE "${WORK}/saved.png" TIMEOUT 180)
demo_read_log("${WORK}/give.log" "The ${DEVICE}'s hand-in" log)
demo_expect_in_order("${log}" "The ${DEVICE}'s hand-in" "Loaded scene 001_Village" "Owl talks with the hero"
                     "Owl waits for the give-item window" "Received: Stone x2" "Owl thanks the hero for OWL_Q1"
                     "Quest OWL_Q1 rewarded 10 coins" "Owl is back to its day; keys still held: none"
                     "Loaded scene 000_Forest")

# The stones were the first thing given: nothing was refused on the way.
string(FIND "${log}" "still waits for what it asked" refused)
if(NOT refused EQUAL -1)
  message(FATAL_ERROR "Something other than the stones was given first:\n${log}")
endif()

demo_read_slot(save)
if(NOT save MATCHES "\"IDKey\": *\"OWL_Q1\",[ \r\n]*\"IsItDone\": *1")
  message(FATAL_ERROR "The slot file does not hold the Owl's request as done:\n${save}")
endif()
# IDItem is the item's id minus 1: the stones (id 128) have left the bag.
if(save MATCHES "\"IDItem\": *127,")
  message(FATAL_ERROR "The stones are still in the bag at the save:\n${save}")
endif()

# The window with the stones selected, before the stones are given.
configure_file("${SLOT}" "${WORK}/window/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 36.3 DATA "${WORK}/window" SCRIPT "${SCRIPT}" LOG "${WORK}/window.log" PICTURE "${WORK}/window.png")
demo_expect_not_flat("${WORK}/window.png" 60000 "The picture of the give-item window")
