# Plays Hanzo's lesson on the hidden books from a new game (content/demo/booklesson.txt): the lake
# beaver's request met by a second talk calls the lesson, which reveals the first lost book's spot;
# only then does the spot lend Zad the shovel. Checks the log's milestones in order, that the spot
# was not diggable before the reveal, and that the pictures of the lesson's line and of Zad on the
# revealed spot are not flat. Called by CTest with ZAD (the executable), SCRIPT (the script) and WORK
# (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BookLessonDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 33 DATA "${WORK}/line" SCRIPT "${SCRIPT}" LOG "${WORK}/line.log" PICTURE "${WORK}/line.png"
         TIMEOUT 200)
demo_expect_not_flat("${WORK}/line.png" 30000 "Hanzo's first line by the hidden book")

demo_run(SECONDS 60 SCRIPT "${SCRIPT}" LOG "${WORK}/lesson.log" PICTURE "${WORK}/lesson.png" TIMEOUT 250)
demo_read_log("${WORK}/lesson.log" "The book lesson demo" log)
demo_expect_in_order(
  "${log}" "The book lesson demo" "Loaded scene 000_Lake" "NPC_BEAVER_01 talks with the hero"
  "Start checking if player moves" "Hanzo's book lesson begins"
  "NPC_BEAVER_01 thanks the hero for BEAVER_Q1_BOOKS" "Hanzo explains the hidden books" "Lost book spot 0 revealed" "Hanzo's book lesson ended"
  "Zad may dig lost book 0 here")
string(FIND "${log}" "Lost book spot 0 revealed" revealed)
string(FIND "${log}" "Zad may dig lost book 0 here" armed)
if(armed LESS revealed)
  message(FATAL_ERROR "The hidden book lent the shovel before the glass revealed it:\n${log}")
endif()
demo_expect_not_flat("${WORK}/lesson.png" 30000 "Zad on the revealed book spot")
