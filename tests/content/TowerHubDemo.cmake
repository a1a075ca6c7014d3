# Plays the tower hub's demo script headless: the hub set up for the first floor, the hero down to
# the terrace and in again by the tower's door, through the portal into the lever room, the lever
# pulled and the crown taken, home again by the room's way back, and the crown given to the statue. Called by CTest with ZAD (the
# executable), SCRIPT (content/demo/tower-hub.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerHubDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 45 SCRIPT "${SCRIPT}" LOG "${WORK}/hub.log" PICTURE "${WORK}/hub.png" TIMEOUT 60
         ARGS --scene 000_Tower_Hub)
demo_read_log("${WORK}/hub.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Tower hub: floor 14 set up" "Loaded scene 000_TowerExterior"
                     "Loaded scene 000_Tower_Hub" "Tower hub: portal to 001_Tower_LeverPuzzle"
                     "Loaded scene 001_Tower_LeverPuzzle" "Room 14: reward shown (item)" "Room 14: reward taken"
                     "Loaded scene 000_Tower_Hub" "Tower hub: floor 14 set up" "Tower hub: statue of floor 14 explodes"
                     "Tower hub: Owl is free")
demo_expect_not_flat("${WORK}/hub.png" 100000 "The hub with its statue broken")
