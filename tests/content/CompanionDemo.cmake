# Plays the companions' camp headless (content/demo/companion.txt) from the prepared slot with the
# three companions unlocked and the camp's tutorial not yet seen: the hero walks from the forest's
# stone into the camp, where Clover explains what companions do and comes along; then he talks to
# Mochi, who takes Clover's place while Clover goes back to the fire; he walks north through the arch
# into the village and Mochi walks in after him. Checks the log's milestones in order, and that the
# pictures of the camp, the tutorial's first line, the choice and the village with the companion are
# not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the input script), SLOT (the prepared slot file)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(CompanionDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 66 SCRIPT "${SCRIPT}" LOG "${WORK}/companion.log" PICTURE "${WORK}/village.png")
demo_read_log("${WORK}/companion.log" "The demo" log)
demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 000_Forest"
  "The camp's tutorial starts with companion 2" "Companion ID: 2" "Companion 2 is out with Zad"
  "Companion ID: 1" "Companion 1 is out with Zad" "Loaded scene 001_Village" "Companion 1 walks in 001_Village")
demo_expect_none("${log}" "The demo" "There is no Key CompanionTutorial" "No companion puppet" "No camp figure"
                 "The camp is busy")
demo_expect_not_flat("${WORK}/village.png" 60000 "The picture in the village")

demo_pictures_at(SCRIPT "${SCRIPT}" SLOT "${SLOT}" LEAST 60000
                 MOMENTS 11.2 camp 16.5 tutorial 51.0 chosen)
