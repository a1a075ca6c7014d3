# Plays the story room's number square headless: the developer jump into the room, every empty cell
# filled from the number stones, the last one first wrongly (marked) and then rightly, and the square
# solved once. Looks at the room at the end.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/number-square.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(NumberSquareDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 9 SCRIPT "${SCRIPT}" LOG "${WORK}/square.log" PICTURE "${WORK}/room.png"
         ARGS --scene 046_Tower_StoryPicture TIMEOUT 60)
demo_read_log("${WORK}/square.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Number square solved")
string(REGEX MATCHALL "Number square solved" solved "${log}")
list(LENGTH solved count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The square should be solved once, not ${count} times:\n${log}")
endif()
demo_expect_not_flat("${WORK}/room.png" 6000 "The story room with its number square solved")
