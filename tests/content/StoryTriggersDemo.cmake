# Plays the story's switches headless. From the prepared slot whose instrument cinematic may play
# (content/demo/story-stage.txt): the hero walks to the stage, whose gate switches Dorothy's track on;
# she hands over the ukulele, the song tutorial teaches Rain, and she talks. From the same slot
# (content/demo/story-triggers.txt): the hero walks into the village, whose gate switches her
# presentation on; both walk to each other, her lines are read and her cinematic is marked played. Then the
# golden glass room from its developer jump (content/demo/story-rooms.txt): the cult master's three
# lines, the video of Hanzo's death, the walk out and the change to the forest in the endless night.
# Checks the log's milestones in order, the slot's record, and that the pictures are not flat.
# Last the staff's room from its developer jump (content/demo/story-staff.txt): the father's word,
# the pedestal's letters, the staff on the rock, the father and his minions out of the south door and
# Zad after them into the golden glass room.
# Called by CTest with ZAD, SCRIPT, ROOMS, STAFF and STAGE (the other scripts), SLOT and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(StoryTriggersDemo.cmake ZAD SCRIPT ROOMS STAFF STAGE SLOT WORK)

configure_file("${SLOT}" "${WORK}/stage/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 64 DATA "${WORK}/stage" SCRIPT "${STAGE}" LOG "${WORK}/stage.log" PICTURE "${WORK}/stage-after.png")
demo_read_log("${WORK}/stage.log" "The stage run" log)
demo_expect_in_order("${log}" "The stage run" "Loaded scene 000_Forest"
                     "Cutscene gate InstrumentCutsceneGate enables InstrumentCutscene" "Loaded scene 000_Stage"
                     "The song tutorial opens: song 0 on instrument 0" "Song 0 takes effect"
                     "Dorothy's instrument cutscene hands over to her conversation"
                     "NPC_ELEPHANT_01 says Dorothy_Instrument_01" "NPC_ELEPHANT_01 let the hero go")
demo_expect_not_flat("${WORK}/stage-after.png" 60000 "The stage after Dorothy's track")
configure_file("${SLOT}" "${WORK}/tutorial/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 24 DATA "${WORK}/tutorial" SCRIPT "${STAGE}" LOG "${WORK}/tutorial.log" PICTURE "${WORK}/stage-song.png")
demo_expect_not_flat("${WORK}/stage-song.png" 60000 "The song tutorial on the ukulele")
configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 34 SCRIPT "${SCRIPT}" LOG "${WORK}/village.log" PICTURE "${WORK}/village-after.png")
demo_read_log("${WORK}/village.log" "The village run" log)
demo_expect_in_order("${log}" "The village run" "Loaded scene 000_Forest"
                     "Cutscene gate DorothyPresentationGate enables DorothyPresentation" "Loaded scene 001_Village"
                     "Dorothy's presentation ends in her conversation" "NPC_ELEPHANT_01 says Dorothy_Instrument_03"
                     "NPC_ELEPHANT_01 let the hero go; keys still held: none")
demo_expect_not_flat("${WORK}/village-after.png" 60000 "The village after Dorothy's presentation")
configure_file("${SLOT}" "${WORK}/talk/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 23.5 DATA "${WORK}/talk" SCRIPT "${SCRIPT}" LOG "${WORK}/talk.log" PICTURE "${WORK}/village-talk.png")
demo_expect_not_flat("${WORK}/village-talk.png" 60000 "Dorothy's line")

demo_run(SECONDS 45 DATA "${WORK}/rooms" SCRIPT "${ROOMS}" LOG "${WORK}/rooms.log" PICTURE "${WORK}/forest-night.png"
         ARGS --scene 055_Tower_GoldenGlass)
demo_read_log("${WORK}/rooms.log" "The golden glass run" log)
demo_expect_in_order("${log}" "The golden glass run" "Play Video" "Golden glass room: Hanzo is dead"
                     "Golden glass room: Zad is sent back to the forest" "Loaded scene 000_Forest")
demo_expect_not_flat("${WORK}/forest-night.png" 30000 "The forest in the endless night")
demo_run(SECONDS 2.4 DATA "${WORK}/lines" SCRIPT "${ROOMS}" LOG "${WORK}/lines.log" PICTURE "${WORK}/golden-lines.png"
         ARGS --scene 055_Tower_GoldenGlass)
demo_expect_not_flat("${WORK}/golden-lines.png" 60000 "The cult master's first line")

demo_run(SECONDS 80 DATA "${WORK}/staff" SCRIPT "${STAFF}" LOG "${WORK}/staff.log" PICTURE "${WORK}/staff-end.png"
         ARGS --scene 056_Tower_SlidePuzzleRoom)
demo_read_log("${WORK}/staff.log" "The staff's room run" log)
demo_expect_in_order("${log}" "The staff's room run" "Slide puzzle room: the pedestal's letters wake"
                     "Slide puzzle room: the staff appears in a puff of smoke"
                     "Slide puzzle room: the father takes the staff and the door opens"
                     "Slide puzzle room: the last minion is out; Zad follows them"
                     "Slide puzzle room: Zad follows the cult into the golden glass room"
                     "Loaded scene 055_Tower_GoldenGlass")
demo_run(SECONDS 22 DATA "${WORK}/rock" SCRIPT "${STAFF}" LOG "${WORK}/rock.log" PICTURE "${WORK}/staff-rock.png"
         ARGS --scene 056_Tower_SlidePuzzleRoom)
demo_expect_not_flat("${WORK}/staff-rock.png" 60000 "The staff on the rock")
