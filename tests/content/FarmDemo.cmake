# Plays the farm patch's demo headless (content/demo/farm.txt) from the prepared slot of the
# decoration demo: the table taken into hand from the bag, the walk to the village's farm patch,
# editor mode started by stepping in with the patch's eight squares drawn and the table previewed
# on the square in front of Zad. Checks the log's milestones in order and that the picture of the
# preview is not flat. Then plays the shovel on the patch (DIG, content/demo/farm-dig.txt, from the
# tools' slot TOOLSLOT): the soil dug before he came snapped onto the squares, a square dug and its
# new soil snapped onto it, the same square filled in again. Called by CTest with ZAD (the
# executable), SCRIPT and DIG (the scripts), SLOT and TOOLSLOT (the prepared slot files) and WORK (a
# scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FarmDemo.cmake ZAD SCRIPT DIG SLOT TOOLSLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 26 SCRIPT "${SCRIPT}" LOG "${WORK}/farm.log" PICTURE "${WORK}/farm.png")
demo_read_log("${WORK}/farm.log" "The farm demo" log)
demo_expect_in_order("${log}" "The farm demo" "Loaded scene 001_Village" "Item changed a Table"
                     "Editor mode on in the farm area: 8 squares")
demo_expect_none("${log}" "The farm demo" "Editor mode off" "There is no template named")
demo_expect_not_flat("${WORK}/farm.png" 20000 "The farm patch's squares with the table's preview")


configure_file("${TOOLSLOT}" "${WORK}/dug/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 28 DATA "${WORK}/dug" SCRIPT "${DIG}" LOG "${WORK}/dug.log" PICTURE "${WORK}/dug.png")
demo_expect_not_flat("${WORK}/dug.png" 20000 "The patch with three squares of soil")
configure_file("${TOOLSLOT}" "${WORK}/dig/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 34 DATA "${WORK}/dig" SCRIPT "${DIG}" LOG "${WORK}/dig.log")
demo_read_log("${WORK}/dig.log" "The farm dig demo" dig)
demo_expect_in_order(
  "${dig}" "The farm dig demo" "Loaded scene 001_Village" "TilledSoil0 snapped to its grid at -8.000000, -1.600000"
  "TilledSoil1 snapped to its grid at -6.000000, -0.600000" "Item changed a Shovel"
  "Editor mode on in the farm area: 8 squares" "Zad dug the square at row 1, column 0"
  "FarmHole(Clone) snapped to its grid at -9.000000, -0.600000" "Zad filled the square at row 1, column 0")
demo_expect_none("${dig}" "The farm dig demo" "Editor mode off" "There is no template named")
