# Plays the aquarium demo input script headless (a new game, the walk into the village, the
# pedestal's interaction, the viewer's two pages, Escape) and checks the log's milestones in order,
# that the viewer let the hero go, and that its first page shows on screen. Called by CTest with ZAD
# (the executable), SCRIPT (content/demo/aquarium.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(AquariumDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 26 DATA "${WORK}/data_whole" SCRIPT "${SCRIPT}" LOG "${WORK}/aquarium.log")
demo_read_log("${WORK}/aquarium.log" "The demo" log)
demo_expect_in_order(
  "${log}" "The demo" "SAVE DATA INDEX: 1" "Loaded scene 001_Village" "FishesVillageWindow opened on page 1 of 2"
  "FishesVillageWindow shows page 2" "FishesVillageWindow closed")
demo_expect_none("${log}" "The demo" "A routine could not be started")

# The viewer's first page over the dimmed village.
demo_run(SECONDS 21.5 DATA "${WORK}/data_open" SCRIPT "${SCRIPT}" LOG "${WORK}/open.log" PICTURE "${WORK}/open.png")
demo_expect_not_flat("${WORK}/open.png" 60000 "The aquarium's first page")
