# Plays the Owl's day headless (content/demo/owlday.txt) and checks, in order, that the Owl starts in
# its garden in the morning, reads by the bench from noon, walks in at its door at eight in the evening
# and comes out again at six the next morning, with a picture at noon, two at eight in the evening
# (on its way home with the lamps lit, then gone with the door open) and one at six. Called by CTest
# with ZAD (the executable), SCRIPT (the input script) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(OwlDayDemo.cmake ZAD SCRIPT WORK)

foreach(seconds 320 789.6 791.7 1400)
  demo_run(SECONDS ${seconds} DATA "${WORK}/data_${seconds}" SCRIPT "${SCRIPT}" LOG "${WORK}/owl_${seconds}.log"
           PICTURE "${WORK}/owl_${seconds}.png" TIMEOUT 240)
  demo_expect_not_flat("${WORK}/owl_${seconds}.png" 100000 "The Owl's day at ${seconds} s")
endforeach()

file(READ "${WORK}/owl_789.6.log" evening)
string(FIND "${evening}" "Start Idle Animation State: Owl" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "The Owl came out again before the morning:\n${evening}")
endif()
demo_read_log("${WORK}/owl_1400.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Loaded scene 001_Village" "0 0 IdleAnimation : Owl"
                     "Activity 1: Owl" "Arrived" "Start Absent State: Owl" "Arrived"
                     "Start Idle Animation State: Owl" "Arrived")
