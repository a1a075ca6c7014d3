# Plays the Owl's day headless (content/demo/owlday.txt) and checks, in order, that the Owl starts in
# its garden in the morning, reads by the bench from noon, walks in at its door at eight in the evening
# and comes out again at six the next morning, with a picture at noon, two at eight in the evening
# (on its way home with the lamps lit, then gone with the door open) and one at six. Called by CTest
# with ZAD (the executable), SCRIPT (the input script), WORK (a scratch folder) and SECONDS (the run
# this test plays: each picture is a test of its own, as one long day under the sanitizers would
# outlast a test's time).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(OwlDayDemo.cmake ZAD SCRIPT WORK SECONDS)

set(seconds ${SECONDS})
demo_run(SECONDS ${seconds} DATA "${WORK}/data_${seconds}" SCRIPT "${SCRIPT}" LOG "${WORK}/owl_${seconds}.log"
         PICTURE "${WORK}/owl_${seconds}.png" TIMEOUT 560)
demo_expect_not_flat("${WORK}/owl_${seconds}.png" 100000 "The Owl's day at ${seconds} s")

if(seconds STREQUAL "789.6")
  file(READ "${WORK}/owl_789.6.log" evening)
  string(FIND "${evening}" "Start Idle Animation State: Owl" early)
  if(NOT early EQUAL -1)
    message(FATAL_ERROR "The Owl came out again before the morning:\n${evening}")
  endif()
endif()
if(NOT seconds STREQUAL "1400")
  return()
endif()
demo_read_log("${WORK}/owl_1400.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Loaded scene 001_Village" "0 0 IdleAnimation : Owl"
                     "Activity 1: Owl" "Arrived" "Start Absent State: Owl" "Arrived"
                     "Start Idle Animation State: Owl" "Arrived")
