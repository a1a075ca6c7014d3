# Plays Hanzo's lost books headless from two prepared slots. The first (content/demo/books.txt) walks
# from the forest's stone to Hanzo's house, sets the third book on its pedestal and plays his first
# scene, then opens the reading window on the returned book. The second (content/demo/books-end.txt)
# sets the seventh book and plays the closing scene with its picture, rewards and selfie. Checks the
# log's milestones in order and that the pictures of the open book and of the selfie are not flat.
# Called by CTest with ZAD (the executable), SCRIPT and END (the two scripts), SLOT and ENDSLOT (their
# slot files) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BooksDemo.cmake ZAD SCRIPT END SLOT ENDSLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 50 SCRIPT "${SCRIPT}" LOG "${WORK}/books.log" TIMEOUT 200)
demo_read_log("${WORK}/books.log" "The books demo" log)
demo_expect_in_order(
  "${log}" "The books demo" "Loaded scene 008_Village_HanzoHouse" "Book 2 stands on its pedestal"
  "Hanzo's first book scene" "Hanzo gives 10 coins and 1 heart" "Hanzo's first book scene ended"
  "The book 2 is open" "The book closed")
string(FIND "${log}" "closing book scene" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "The third book played the closing scene:\n${log}")
endif()

configure_file("${SLOT}" "${WORK}/open/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 46 DATA "${WORK}/open" SCRIPT "${SCRIPT}" LOG "${WORK}/open.log" PICTURE "${WORK}/open.png"
         TIMEOUT 200)
demo_expect_not_flat("${WORK}/open.png" 30000 "The reading window on the third book")

configure_file("${ENDSLOT}" "${WORK}/end/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 66 DATA "${WORK}/end" SCRIPT "${END}" LOG "${WORK}/end.log" PICTURE "${WORK}/selfie.png"
         TIMEOUT 250)
demo_read_log("${WORK}/end.log" "The closing books demo" ending)
demo_expect_in_order(
  "${ending}" "The closing books demo" "Loaded scene 008_Village_HanzoHouse" "Book 6 stands on its pedestal"
  "Hanzo's closing book scene" "Hanzo gives 50 coins and 1 heart" "Hanzo's selfie unlocked")
demo_expect_not_flat("${WORK}/selfie.png" 30000 "Hanzo's selfie")
