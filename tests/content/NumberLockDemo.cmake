# Plays the number lock room's demo script headless: the developer jump into the room, a wrong code
# that empties itself, the carved code clicked on the keypad, the caged reward lowered and opened and
# the crown taken. Checks the milestones in the log and looks at the room at the end.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/number-lock.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(NumberLockDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 17 SCRIPT "${SCRIPT}" LOG "${WORK}/lock.log" PICTURE "${WORK}/room.png"
         ARGS --scene 046_Tower_NumberLockPuzzle TIMEOUT 60)
demo_read_log("${WORK}/lock.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Number lock opened" "Room 42: reward shown (item)"
                     "Room 42: reward taken")
string(REGEX MATCHALL "Number lock opened" opened "${log}")
list(LENGTH opened count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The lock should open once, not ${count} times:\n${log}")
endif()
demo_expect_not_flat("${WORK}/room.png" 6000 "The number lock room with its reward taken")
