# Plays the dog's day headless (content/demo/dogday.txt) and checks that the dog takes its morning
# place, walks to its talking spot at noon and away to its door in the evening, in that order, and
# that a picture is taken at noon and one in the night. Called by CTest with ZAD (the executable),
# SCRIPT (the input script) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DogDayDemo.cmake ZAD SCRIPT WORK)

foreach(seconds 500 850)
  demo_run(SECONDS ${seconds} DATA "${WORK}/data_${seconds}" SCRIPT "${SCRIPT}" LOG "${WORK}/day_${seconds}.log"
           PICTURE "${WORK}/day_${seconds}.png" TIMEOUT 400)
  demo_picture_bytes("${WORK}/day_${seconds}.png" bytes)
endforeach()

file(READ "${WORK}/day_500.log" noon)
string(FIND "${noon}" "NPC_DOG_01 reached its spot for Absent" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "The dog went home before the evening:\n${noon}")
endif()
demo_read_log("${WORK}/day_850.log" "The demo" log)
string(FIND "${log}" "AGENT IS NOT ON NAVMESH" offMesh)
if(NOT offMesh EQUAL -1)
  message(FATAL_ERROR "The dog left the navigation mesh:\n${log}")
endif()
demo_expect_in_order("${log}" "The demo" "Loaded scene 001_Village" "NPC_DOG_01 takes its place: Idle"
                     "NPC_DOG_01 reached its spot for Talking" "NPC_DOG_01 reached its spot for Absent")
