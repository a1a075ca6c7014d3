# Plays the home decoration demo headless (content/demo/decoration.txt) from the prepared slot with
# furniture in the bag: the hero walks into his house, opens the furniture strip at the crate, puts
# the table on the floor, the vase on the table and the painting on the wall, takes the vase back into
# the house chest, closes the strip, leaves the house and comes back. Checks the log's milestones in
# order and that the pictures of the placed pieces and of the restored room are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the script), SLOT (the prepared slot file) and WORK
# (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DecorationDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 50 SCRIPT "${SCRIPT}" LOG "${WORK}/decoration.log" PICTURE "${WORK}/restored.png")
demo_read_log("${WORK}/decoration.log" "The decoration demo" log)
demo_expect_in_order(
  "${log}" "The decoration demo" "Loaded scene 000_Village_ZadHouse" "The furniture window opened with 4 bag pieces"
  "Zad placed Table at (1, 1)" "Zad placed Flower Vase on the piece at (1, 1)" "Zad placed Painting at (3, 6)"
  "Remove item stackeado" "Zad took Flower Vase from (1, 1)" "Zad put Flower Vase into the house chest"
  "The furniture window closed" "Loaded scene 001_Village" "Loaded scene 000_Village_ZadHouse"
  "Start Loading Objs: 2" "The house's furniture stands again: 2 pieces")
string(FIND "${log}" "Skipped a decoration record" skipped)
if(NOT skipped EQUAL -1)
  message(FATAL_ERROR "The restore left a piece out:\n${log}")
endif()
demo_expect_not_flat("${WORK}/restored.png" 20000 "The house with its table and painting restored")

# The room in mid-decoration: the table with the vase on it, the painting on the wall, the strip open.
configure_file("${SLOT}" "${WORK}/placed/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 37.0 DATA "${WORK}/placed" SCRIPT "${SCRIPT}" LOG "${WORK}/placed.log" PICTURE "${WORK}/placed.png")
demo_expect_not_flat("${WORK}/placed.png" 20000 "The house with the vase on the table")
