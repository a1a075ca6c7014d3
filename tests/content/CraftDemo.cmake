# Plays the workbench demo headless (content/demo/craft.txt) from the prepared slot with two wood, one
# stone and 40 coins: the hero walks into the village, the bear greets him and his window opens; the
# bench kit is crafted (materials and the fee taken, a heart for the bear), a second try is refused
# for want of materials, and the window closes. Checks the log's milestones in order, that nothing
# was crafted twice, and that the pictures of the window before and after crafting are not flat.
# Then, from the same slot, the hero walks to the Owl and its head bubble shows its quest mark.
# Called by CTest with ZAD (the executable), SCRIPT (the input script), OWL (the Owl's script), SLOT
# (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(CraftDemo.cmake ZAD SCRIPT OWL SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 42 SCRIPT "${SCRIPT}" LOG "${WORK}/craft.log")
demo_read_log("${WORK}/craft.log" "The demo" log)
demo_expect_in_order(
  "${log}" "The demo" "SAVE DATA INDEX: 1" "Wood x2" "Stone x1" "Loaded scene 001_Village"
  "The craft space 1 opened with 1 recipes" "Money Spend Added" "NPC_BEAR_01 is now a friend of 1 hearts"
  "Crafted 1 Bench Kit for 10 coins" "Received hearts: 1" "Crafting Bench Kit: a material is missing"
  "The craft space closed")
demo_expect_none("${log}" "The demo" "Backpack is full" "nothing was taken")
string(FIND "${log}" "Crafted 1 Bench Kit" first)
string(FIND "${log}" "Crafted 1 Bench Kit" last REVERSE)
if(NOT first EQUAL last)
  message(FATAL_ERROR "The bench kit was crafted twice:\n${log}")
endif()

# The window over the village, before and after the craft.
demo_pictures_at(SCRIPT "${SCRIPT}" SLOT "${SLOT}" LEAST 100000 MOMENTS 34.5 open 37.0 crafted)

# By the Owl: its quest mark over its head.
configure_file("${SLOT}" "${WORK}/owl/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 28 DATA "${WORK}/owl" SCRIPT "${OWL}" LOG "${WORK}/owl.log" PICTURE "${WORK}/owl.png")
demo_read_log("${WORK}/owl.log" "The Owl's run" owl)
demo_expect_in_order("${owl}" "The Owl's run" "Loaded scene 001_Village" "The Owl's bubble shows Mark.Quest")
demo_expect_not_flat("${WORK}/owl.png" 100000 "The picture by the Owl")
