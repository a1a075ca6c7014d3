# Plays the farm patch's demo headless (content/demo/farm.txt) from the prepared slot of the
# decoration demo: the table taken into hand from the bag, the walk to the village's farm patch,
# editor mode started by stepping in with the patch's eight squares drawn and the table previewed
# on the square in front of Zad. Checks the log's milestones in order and that the picture of the
# preview is not flat. Called by CTest with ZAD (the executable), SCRIPT (the script), SLOT (the
# prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FarmDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 26 SCRIPT "${SCRIPT}" LOG "${WORK}/farm.log" PICTURE "${WORK}/farm.png")
demo_read_log("${WORK}/farm.log" "The farm demo" log)
demo_expect_in_order("${log}" "The farm demo" "Loaded scene 001_Village" "Item changed a Table"
                     "Editor mode on in the farm area: 8 squares")
demo_expect_none("${log}" "The farm demo" "Editor mode off" "There is no template named")
demo_expect_not_flat("${WORK}/farm.png" 20000 "The farm patch's squares with the table's preview")
