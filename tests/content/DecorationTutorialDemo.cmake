# Plays the mouse's furniture lesson headless from a new game: her bench built on the beach, Zad sent
# home with a stool, her three lines, the stool put down through the furniture strip, her two closing
# lines and her walk out. Checks the order of those steps, the stool in the room's record, and the
# pictures of her lesson and of the room at the end. Called by CTest with ZAD, SCRIPT
# (content/demo/decoration-tutorial.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DecorationTutorialDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 59 SCRIPT "${SCRIPT}" LOG "${WORK}/lesson.log" PICTURE "${WORK}/lesson.png" TIMEOUT 200
         DATA "${WORK}/lesson")
demo_expect_not_flat("${WORK}/lesson.png" 30000 "The mouse's first line in Zad's house")

demo_run(SECONDS 88 SCRIPT "${SCRIPT}" LOG "${WORK}/tutorial.log" PICTURE "${WORK}/tutorial.png" TIMEOUT 200)
demo_read_log("${WORK}/tutorial.log" "The decoration tutorial" log)
demo_expect_in_order("${log}" "The decoration tutorial" "The mouse's bench is built" "Loaded scene 000_Village_ZadHouse"
                     "Decoration tutorial: the mouse comes in" "Decoration tutorial: Zad places his furniture"
                     "The furniture window opened" "Zad placed Stool" "The furniture window closed"
                     "Decoration tutorial: ended")
demo_expect_not_flat("${WORK}/tutorial.png" 30000 "Zad's house with the stool put down")
