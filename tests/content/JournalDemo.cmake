# Plays the journal from a new game headless (content/demo/journal.txt): its key opens the book in
# the forest, every tab is shown in turn and the songs turn a page, then the album key opens it
# again. Checks the log's milestones in order and that the pages are not flat pictures.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/journal.txt) and WORK (a scratch
# folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(JournalDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 30 DATA "${WORK}/journal" SCRIPT "${SCRIPT}" LOG "${WORK}/journal.log"
         PICTURE "${WORK}/journal.png" TIMEOUT 200)
demo_read_log("${WORK}/journal.log" "The journal's run" log)
demo_expect_in_order(
  "${log}" "The journal's run" "Loaded scene 000_Forest" "Journal shows the treasures tab"
  "Journal shows the fish tab" "Journal shows the farming tab" "Journal shows the music tab"
  "Journal turns to page 2 of the music tab" "Journal shows the selfies tab" "Journal shows the friends tab")

demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 60000 MOMENTS 12.5 friends 15.8 fish 20.0 music 22.8 selfies)
