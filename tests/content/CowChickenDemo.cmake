# Plays the cow-and-chicken hall's demo script headless: the developer jump into the hall, the three
# pens solved by herding their animals onto the nests, the gates opened by the first two, the caged
# reward lowered by the third and taken. Checks the milestones in the log, each pen solved once, and
# looks at a pen in play and at the hall at the end.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/cowchicken.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(CowChickenDemo.cmake ZAD SCRIPT WORK)

# The third pen, two hens herded and the cow about to be.
demo_run(SECONDS 43.5 SCRIPT "${SCRIPT}" PICTURE "${WORK}/pen.png" DATA "${WORK}/pen-data"
         ARGS --scene 051_Tower_CowChickenHall TIMEOUT 60)
demo_expect_not_flat("${WORK}/pen.png" 6000 "The third cow-and-chicken pen")

demo_run(SECONDS 75 SCRIPT "${SCRIPT}" LOG "${WORK}/cowchicken.log" PICTURE "${WORK}/hall.png"
         ARGS --scene 051_Tower_CowChickenHall TIMEOUT 120)
demo_read_log("${WORK}/cowchicken.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Cow and chicken board 1 completed" "Cow and chicken board 2 completed"
                     "Cow and chicken board 3 completed" "Room 71: reward taken")
foreach(board 1 2 3)
  string(REGEX MATCHALL "Cow and chicken board ${board} completed" solves "${log}")
  list(LENGTH solves count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "Pen ${board} should be solved once, not ${count} times:\n${log}")
  endif()
endforeach()
demo_expect_not_flat("${WORK}/hall.png" 6000 "The cow-and-chicken hall with its reward taken")
