# Plays the owl's heart tutorial headless, from the hub's developer jump (content/demo/owl-tutorial.txt):
# the first floor's rescue sends Zad to the lake, where Earl walks to his house, talks, has it cleaned
# behind the fade, shows the heart's picture and gives Zad his first heart, and the game goes back to
# the tower's hub. Checks the log's milestones in order and takes pictures of the line and the end.
# Called by CTest with ZAD (the executable), OWL (the script) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ChapterCutscenesDemo.cmake ZAD OWL WORK)

demo_run(SECONDS 150 SCRIPT "${OWL}" DATA "${WORK}/owl" LOG "${WORK}/owl.log" PICTURE "${WORK}/owl-end.png"
         TIMEOUT 300 ARGS --scene 000_Tower_Hub)
demo_read_log("${WORK}/owl.log" "The owl's heart tutorial" owl)
demo_expect_in_order("${owl}" "The owl's heart tutorial" "Tower hub: Owl is free"
                     "The owl's heart tutorial starts" "Loaded scene 000_Lake" "Picture cinematic ends"
                     "Received hearts: 1" "Earl gives Zad a heart; his level is 1"
                     "The owl's heart tutorial ends; back to the tower's hub" "Loaded scene 000_Tower_Hub")
demo_expect_not_flat("${WORK}/owl-end.png" 100000 "The hub again, one heart more")
demo_run(SECONDS 86 SCRIPT "${OWL}" DATA "${WORK}/line" PICTURE "${WORK}/owl-line.png" TIMEOUT 300
         ARGS --scene 000_Tower_Hub)
demo_expect_not_flat("${WORK}/owl-line.png" 100000 "Earl's line by his house")
