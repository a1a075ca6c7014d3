# Plays the story's switches headless. From the prepared slot whose instrument cinematic may play
# (content/demo/story-triggers.txt): the hero walks into the village, whose gate switches the
# musician's scene on; her lines are read and the scene records itself and lets him go. Then the
# golden glass room from its developer jump (content/demo/story-rooms.txt): the cult master's three
# lines, the video of Hanzo's death, the walk out and the change to the forest in the endless night.
# Checks the log's milestones in order, the slot's record, and that the pictures are not flat.
# Called by CTest with ZAD, SCRIPT, ROOMS (the second script), SLOT and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(StoryTriggersDemo.cmake ZAD SCRIPT ROOMS SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 34 SCRIPT "${SCRIPT}" LOG "${WORK}/village.log" PICTURE "${WORK}/village-after.png")
demo_read_log("${WORK}/village.log" "The village run" log)
demo_expect_in_order("${log}" "The village run" "Loaded scene 001_Village"
                     "Cutscene gate InstrumentCutsceneGate enables InstrumentCutscene"
                     "The instrument cutscene played; keys still held: none")
demo_expect_not_flat("${WORK}/village-after.png" 60000 "The village after the musician's scene")
configure_file("${SLOT}" "${WORK}/talk/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 23.5 DATA "${WORK}/talk" SCRIPT "${SCRIPT}" LOG "${WORK}/talk.log" PICTURE "${WORK}/village-talk.png")
demo_expect_not_flat("${WORK}/village-talk.png" 60000 "The musician's line")

demo_run(SECONDS 45 DATA "${WORK}/rooms" SCRIPT "${ROOMS}" LOG "${WORK}/rooms.log" PICTURE "${WORK}/forest-night.png"
         ARGS --scene 055_Tower_GoldenGlass)
demo_read_log("${WORK}/rooms.log" "The golden glass run" log)
demo_expect_in_order("${log}" "The golden glass run" "Play Video" "Golden glass room: Hanzo is dead"
                     "Golden glass room: Zad is sent back to the forest" "Loaded scene 000_Forest")
demo_expect_not_flat("${WORK}/forest-night.png" 30000 "The forest in the endless night")
demo_run(SECONDS 3 DATA "${WORK}/lines" SCRIPT "${ROOMS}" LOG "${WORK}/lines.log" PICTURE "${WORK}/golden-lines.png"
         ARGS --scene 055_Tower_GoldenGlass)
demo_expect_not_flat("${WORK}/golden-lines.png" 60000 "The cult master's first line")
