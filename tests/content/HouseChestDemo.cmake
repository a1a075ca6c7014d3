# Plays the house chest demo headless (content/demo/housechest.txt) from the prepared slot with the
# tools in the bag: the hero walks into his house, opens the chest, puts the axe in and takes it back,
# and closes the window. Then a new game opens the forest's reward chest and takes the coin pouch
# (content/demo/forestchest.txt). Checks the log's milestones in order and that the pictures of the
# chest holding the axe and of the opened forest chest are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the house script), FOREST (the forest script),
# SLOT (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(HouseChestDemo.cmake ZAD SCRIPT FOREST SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 34 SCRIPT "${SCRIPT}" LOG "${WORK}/house.log")
demo_read_log("${WORK}/house.log" "The house demo" log)
demo_expect_in_order(
  "${log}" "The house demo" "Loaded scene 000_Village_ZadHouse" "The house chest opened with 6 bag stacks and 0 chest stacks"
  "Zad put 1 Axe into the house chest" "Zad took 1 Axe from the house chest" "The house chest closed")
string(FIND "${log}" "Backpack is full" refused)
if(NOT refused EQUAL -1)
  message(FATAL_ERROR "The bag refused the axe on its way back:\n${log}")
endif()

# The chest holding the axe, the bag one stack short.
configure_file("${SLOT}" "${WORK}/stored/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 29.2 DATA "${WORK}/stored" SCRIPT "${SCRIPT}" LOG "${WORK}/stored.log" PICTURE "${WORK}/stored.png")
demo_expect_not_flat("${WORK}/stored.png" 20000 "The chest window holding the axe")

demo_run(SECONDS 18 DATA "${WORK}/forest" SCRIPT "${FOREST}" LOG "${WORK}/forest.log" PICTURE "${WORK}/forest.png")
demo_read_log("${WORK}/forest.log" "The forest demo" forest)
demo_expect_in_order(
  "${forest}" "The forest demo" "Loaded scene 000_Forest" "The chest ForestRewardChest gave 2 Rose"
  "The collectible ForestCoinPouch was collected")
demo_expect_not_flat("${WORK}/forest.png" 100000 "The forest with its chest open")
