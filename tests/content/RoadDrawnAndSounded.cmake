# Plays the main road's demo headless twice, as a headless run is (no sound made, no frame drawn) and
# with every sound made and every frame painted, and stops unless both wrote the very same log and
# slot file (its random slot id aside): nothing the game decides may hang on what nobody sees or hears. Called by CTest with ZAD
# (the executable), SCRIPT (content/demo/road.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RoadDrawnAndSounded.cmake ZAD SCRIPT WORK)

# The same data folder both times, since the log names it; small frames keep the painting quick.
foreach(run light full)
  file(REMOVE_RECURSE "${WORK}/data")
  set(extra)
  if(run STREQUAL "full")
    set(extra ARGS --draw-and-sound)
  endif()
  demo_run(OPENING SECONDS 72 SIZE 320x180 SCRIPT "${SCRIPT}" LOG "${WORK}/${run}.log" TIMEOUT 300 ${extra})
  demo_read_log("${WORK}/${run}.log" "The ${run} road" log_${run})
  demo_read_slot(slot)
  # Each new game draws a slot id of its own at random; everything else must match.
  string(REGEX REPLACE "\"SlotGuid\": *\"[^\"]*\"" "\"SlotGuid\": \"\"" slot_${run} "${slot}")
endforeach()

if(NOT log_light STREQUAL log_full)
  message(FATAL_ERROR "The road's log differs once sounds are made and frames painted:\n"
                      "--- headless\n${log_light}\n--- drawn and sounded\n${log_full}")
endif()
if(NOT slot_light STREQUAL slot_full)
  message(FATAL_ERROR "The road's slot file differs once sounds are made and frames painted:\n"
                      "--- headless\n${slot_light}\n--- drawn and sounded\n${slot_full}")
endif()
if(NOT log_light MATCHES "Resumed at save point 0")
  message(FATAL_ERROR "The road did not reach its resume:\n${log_light}")
endif()
