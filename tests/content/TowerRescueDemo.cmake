# Plays the tower hub's first visit and the first floor's statue bursting, headless. The first script
# (content/demo/tower-first-visit.txt) walks from the terrace into the tower: the hub's video plays once
# and sets the hero down on the first floor. The second (content/demo/tower-rescue.txt) takes the
# hub's road through the lever room, gives the crown to the statue and reads the freed owl's lines; the
# owl and the hero walk to the floor's door and the hero goes on to the lake. Checks the log's
# milestones in order and takes pictures of the hub after the video, the owl's line and the walk.
# Called by CTest with ZAD (the executable), FIRST and SCRIPT (the two scripts) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerRescueDemo.cmake ZAD FIRST SCRIPT WORK)

demo_run(SECONDS 24 SCRIPT "${FIRST}" DATA "${WORK}/first" LOG "${WORK}/first.log" PICTURE "${WORK}/first.png"
         ARGS --scene 000_TowerExterior)
demo_read_log("${WORK}/first.log" "The first visit" first)
demo_expect_in_order("${first}" "The first visit" "Loaded scene 000_Tower_Hub" "Tower hub: floor 14 set up"
                     "entercutscene" "Tower hub: the first visit's video is over")
demo_expect_not_flat("${WORK}/first.png" 100000 "The first floor's hub after its video")

demo_run(SECONDS 76 SCRIPT "${SCRIPT}" DATA "${WORK}/rescue" LOG "${WORK}/rescue.log" PICTURE "${WORK}/lake.png"
         TIMEOUT 150 ARGS --scene 000_Tower_Hub)
demo_read_log("${WORK}/rescue.log" "The rescue" rescue)
demo_expect_in_order("${rescue}" "The rescue" "Tower hub: floor 14 set up" "Loaded scene 001_Tower_LeverPuzzle"
                     "Room 14: reward taken" "Loaded scene 000_Tower_Hub" "Tower hub: statue of floor 14 explodes"
                     "Tower hub: Owl is free" "Loaded scene 000_Lake")
string(FIND "${rescue}" "entercutscene" video)
if(NOT video EQUAL -1)
  message(FATAL_ERROR "The developer's jump into the hub played the first visit's video:\n${rescue}")
endif()
demo_expect_not_flat("${WORK}/lake.png" 100000 "The hero set down at the lake by the owl's tutorial")

demo_run(SECONDS 48 SCRIPT "${SCRIPT}" DATA "${WORK}/line" PICTURE "${WORK}/line.png" TIMEOUT 150
         ARGS --scene 000_Tower_Hub)
demo_expect_not_flat("${WORK}/line.png" 100000 "The freed owl's line in the dialogue box")
demo_run(SECONDS 67 SCRIPT "${SCRIPT}" DATA "${WORK}/walk" PICTURE "${WORK}/walk.png" TIMEOUT 150
         ARGS --scene 000_Tower_Hub)
demo_expect_not_flat("${WORK}/walk.png" 100000 "The owl and the hero walking to the floor's door")
