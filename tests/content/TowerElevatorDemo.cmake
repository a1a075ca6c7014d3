# Plays the elevator's demo script headless: dropped in the blocker room after the first floor, its
# statue given an apple, up through its door to the floor after it and the elevator's list opened at
# its call pedestal. A first, shorter run stops in the blocker room
# with its door open. Called by CTest with
# ZAD (the executable), SCRIPT (content/demo/tower-elevator.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerElevatorDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 17 SCRIPT "${SCRIPT}" DATA "${WORK}/room-data" LOG "${WORK}/room.log"
         PICTURE "${WORK}/room.png" TIMEOUT 90 ARGS --scene 001_Tower_BlockerRoom)
demo_read_log("${WORK}/room.log" "The blocker room" roomLog)
demo_expect_in_order("${roomLog}" "The blocker room" "Blocker room 0 after floor 14" "Offering statue 0 takes Apple"
                     "Blocker room 0: statue 0 has its offering" "Blocker room 0: the door opens")
demo_expect_not_flat("${WORK}/room.png" 100000 "The blocker room, its statue fed and its door open")

demo_run(SECONDS 31 SCRIPT "${SCRIPT}" LOG "${WORK}/elevator.log" PICTURE "${WORK}/elevator.png" TIMEOUT 120
         ARGS --scene 001_Tower_BlockerRoom)
demo_read_log("${WORK}/elevator.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Blocker room 0: the door opens"
                     "Blocker room: up to floor 15" "Tower hub: floor 15 set up" "ElevatorWindow")
demo_expect_not_flat("${WORK}/elevator.png" 100000 "The elevator's list on the floor after the room")
# The elevator's window belongs to its hall's window group.
string(FIND "${log}" "does not have a window controller" unowned)
if(NOT unowned EQUAL -1)
  message(FATAL_ERROR "The elevator's window has no window controller:\n${log}")
endif()
