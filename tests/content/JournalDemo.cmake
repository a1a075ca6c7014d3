# Plays the journal from a new game headless (content/demo/journal.txt): its key opens the book in
# the forest, every tab is shown in turn and the songs turn a page, then the album key opens it
# again. Then the first fish caught is news the journal's key opens on (journal-newfish.txt from the
# fishing slot), and the map of a slot with freed villagers shows their markers, the quest
# bubble and the store's mark (journal-map.txt). Checks the logs' milestones in order and that the
# pages are not flat pictures. Called by CTest with ZAD (the executable), SCRIPT, NEWFISH and MAP (the
# scripts), FISHSLOT and MAPSLOT (their slots) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(JournalDemo.cmake ZAD SCRIPT NEWFISH MAP FISHSLOT MAPSLOT WORK)

demo_run(SECONDS 30 DATA "${WORK}/journal" SCRIPT "${SCRIPT}" LOG "${WORK}/journal.log"
         PICTURE "${WORK}/journal.png" TIMEOUT 200)
demo_read_log("${WORK}/journal.log" "The journal's run" log)
demo_expect_in_order(
  "${log}" "The journal's run" "Loaded scene 000_Forest" "Journal shows the treasures tab"
  "Journal shows the fish tab" "Journal shows the farming tab" "Journal shows the music tab"
  "Journal turns to page 2 of the music tab" "Journal shows the selfies tab" "Journal shows the friends tab")

demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 60000 MOMENTS 12.5 friends 15.8 fish 18.0 farming 20.0 music 22.8 selfies)

configure_file("${FISHSLOT}" "${WORK}/newfish/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 38 DATA "${WORK}/newfish" SCRIPT "${NEWFISH}" LOG "${WORK}/newfish.log"
         PICTURE "${WORK}/newfish.png" TIMEOUT 200)
demo_read_log("${WORK}/newfish.log" "The first fish's run" fish)
demo_expect_in_order("${fish}" "The first fish's run" " is in the fish journal" "HighlightFish"
                     "The journal's fish tab has a new entry" "FishingArea: the hero leaves the fishing spot"
                     "Journal shows the fish tab")
string(REGEX MATCHALL "Journal shows the fish tab" shown "${fish}")
list(LENGTH shown times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "The first fish's run showed the fish tab ${times} times, not once:\n${fish}")
endif()
demo_pictures_at(SCRIPT "${NEWFISH}" SLOT "${FISHSLOT}" LEAST 60000 MOMENTS 33.5 newfish_open)

configure_file("${MAPSLOT}" "${WORK}/map/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 22 DATA "${WORK}/map" SCRIPT "${MAP}" LOG "${WORK}/map.log" PICTURE "${WORK}/map.png"
         TIMEOUT 200)
demo_read_log("${WORK}/map.log" "The villagers' map run" map)
demo_expect_in_order("${map}" "The villagers' map run" "Map opens with Zad's mark in 000_Forest"
                     "Map shows the village page" "Map shows the forest page" "Map shows the desert page")
demo_pictures_at(SCRIPT "${MAP}" SLOT "${MAPSLOT}" LEAST 60000 MOMENTS 11.0 fullmap 13.5 villagepage 18.5 desertpage)
