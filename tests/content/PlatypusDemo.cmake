# Plays the overworld's two short stories headless from their demo scripts. The platypus: from a new
# game the well's levers are pulled, the boat lands on the beach, the game crosses to the forest and
# Zad walks the platypus to its house, and he is free again at the end. The mouse: freed from its
# cage on the beach, the five pieces of wood gathered and handed over, the bench built, and Zad sent home for her lesson. Checks the
# order of those steps and that the pictures are not flat. Called by CTest with ZAD (the executable),
# PLATYPUS and MOUSE (content/demo/platypus.txt and mouse.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(PlatypusDemo.cmake ZAD PLATYPUS MOUSE WORK)

demo_run(SECONDS 58 SCRIPT "${PLATYPUS}" LOG "${WORK}/talk.log" PICTURE "${WORK}/talk.png" TIMEOUT 200
         DATA "${WORK}/talk")
demo_read_log("${WORK}/talk.log" "The platypus demo" talk)
demo_expect_in_order("${talk}" "The platypus demo" "The well's levers are pulled in order"
                     "The platypus's boat makes for the shore" "The platypus heads for the forest"
                     "Zad walks the platypus home" "Loaded scene 000_Forest")
demo_expect_not_flat("${WORK}/talk.png" 50000 "The platypus thanking Zad by its house")

demo_run(SECONDS 75 SCRIPT "${PLATYPUS}" LOG "${WORK}/platypus.log" PICTURE "${WORK}/platypus.png" TIMEOUT 200)
demo_read_log("${WORK}/platypus.log" "The platypus demo" log)
demo_expect_in_order("${log}" "The platypus demo" "The platypus's boat makes for the shore"
                     "Zad walks the platypus home" "The platypus is home")
demo_expect_not_flat("${WORK}/platypus.png" 50000 "The forest after the rescue")

demo_run(SECONDS 58 SCRIPT "${MOUSE}" LOG "${WORK}/mouse.log" PICTURE "${WORK}/mouse.png" TIMEOUT 200
         DATA "${WORK}/mouse")
demo_read_log("${WORK}/mouse.log" "The mouse demo" mouse)
demo_expect_in_order("${mouse}" "The mouse demo" "The mouse is out of its cage" "Wood pieces for the mouse: 5"
                     "The mouse takes the wood" "The mouse's bench is built"
                     "Loaded scene 000_Village_ZadHouse" "Decoration tutorial: the mouse comes in")
# Her bench built, she sends Zad home for her furniture lesson: the house, her and her first line.
demo_expect_not_flat("${WORK}/mouse.png" 30000 "Zad's house with the mouse's lesson")
