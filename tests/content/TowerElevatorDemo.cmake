# Plays the elevator's demo script headless: the tower hub's road to the first floor's statue broken,
# up the stairs to the second floor, the elevator's list opened at its call pedestal and a ride down
# to the first floor. Called by CTest with ZAD (the executable), SCRIPT (content/demo/tower-elevator.txt)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerElevatorDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 65 SCRIPT "${SCRIPT}" LOG "${WORK}/elevator.log" PICTURE "${WORK}/elevator.png" TIMEOUT 90
         ARGS --scene 000_Tower_Hub)
demo_read_log("${WORK}/elevator.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Tower hub: statue of floor 14 explodes" "Tower hub: floor 15 set up"
                     "ElevatorWindow" "Elevator: ride to 14" "Tower hub: floor 14 set up" "Elevator: arrived at 14")
demo_expect_not_flat("${WORK}/elevator.png" 100000 "The first floor again, out of the elevator")
