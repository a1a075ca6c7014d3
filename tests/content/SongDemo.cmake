# Plays the earthquake song at the mountain's waterfall headless (content/demo/song.txt, from the
# prepared slot with the bongos in the bag and the earthquake song known): the bongos open the
# composer, the song is set and played, Zad drums it, the rocks break and the lakes open. Checks the
# log's milestones in order, and that the composer, the drumming and the open falls are not flat
# pictures.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/song.txt), SLOT
# (tests/content/SongSlot.save) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(SongDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/song/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 70 DATA "${WORK}/song" SCRIPT "${SCRIPT}" LOG "${WORK}/song.log" PICTURE "${WORK}/song.png"
         TIMEOUT 200)
demo_read_log("${WORK}/song.log" "The song's run" log)
demo_expect_in_order(
  "${log}" "The song's run" "Loaded scene 000_Desert" "The rocks of the waterfall wait for the earthquake song"
  "The composer opens for instrument 1" "The composer played \"13531\"" "The composer plays song 4"
  "Song 4 takes effect" "The earthquake song shakes the rocks of the waterfall" "The lakes are open")
demo_expect_none("${log}" "The song's run" "A song record names song" "ID Video not found")
demo_expect_not_flat("${WORK}/song.png" 60000 "The open falls")

demo_pictures_at(SCRIPT "${SCRIPT}" SLOT "${SLOT}" LEAST 60000 MOMENTS 37.5 composer 44.0 drumming)
