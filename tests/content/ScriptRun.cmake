# Plays a demo input script headless and checks that the run logged no error, read every line of the
# script, and logged its milestones in order. Called by CTest with ZAD (the executable), SCRIPT, WORK
# (a scratch folder), SECONDS (how long to play), MILESTONES (log texts, separated by "|") and
# optionally SLOT (a prepared slot file to resume).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ScriptRun.cmake ZAD SCRIPT WORK SECONDS MILESTONES)
# A run that resumes a prepared slot (SLOT, optional) finds it as the first slot of its data folder.
if(SLOT)
  configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
endif()

demo_run(SECONDS ${SECONDS} SCRIPT "${SCRIPT}" LOG "${WORK}/run.log" TIMEOUT 240)
demo_read_log("${WORK}/run.log" "The run" log)

string(REPLACE "|" ";" milestones "${MILESTONES}")
demo_expect_in_order("${log}" "The run" ${milestones})
