# Plays the Owl's talk headless (content/demo/owltalk.txt) from the prepared slot with two stones in the
# bag: the hero walks into the village to the Owl and talks to it; it comes to his side and asks for
# the stones, its bubble shows them and the give-item window opens; the stones are handed over, it
# thanks him and gives the bench kit, ten coins and a heart, and lets him go with no key held and the
# clock running; then the rabbit at her counter opens the bank after a word. Checks the log's
# milestones in order, and that the pictures of the request, the window, the thanks, the village
# afterwards, the rabbit's word and the bank are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the input script), SLOT (the prepared slot file)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(OwlTalkDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 60 SCRIPT "${SCRIPT}" LOG "${WORK}/owltalk.log")
demo_read_log("${WORK}/owltalk.log" "The demo" log)
demo_expect_in_order(
  "${log}" "The demo" "Stone x2" "Loaded scene 001_Village" "The Owl's bubble shows Mark.Quest"
  "Owl talks with the hero" "Owl waits for the give-item window" "Received: Stone x2"
  "Owl thanks the hero for OWL_Q1" "Quest OWL_Q1 rewarded 10 coins and 1 items" "Given: Bench Kit x1"
  "Owl likes the hero by 1 hearts now" "Owl is back to its day; keys still held: none; the clock runs"
  "BankRabbit speaks before its counter" "The bank opened with 0 coins" "The bank closed")
demo_expect_none("${log}" "The demo" "Backpack is full" "refused its reward" "unknown animation")

demo_pictures_at(SCRIPT "${SCRIPT}" SLOT "${SLOT}" LEAST 60000
                 MOMENTS 31.0 request 35.5 window 39.5 thanks 47.0 after 52.6 banker 56.0 bank)
