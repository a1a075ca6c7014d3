# Plays a demo input script headless and checks that the run logged no error, read every line of the
# script, and logged its milestones in order. Called by CTest with ZAD (the executable), SCRIPT, WORK
# (a scratch folder), SECONDS (how long to play) and MILESTONES (log texts, separated by "|").
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ScriptRun.cmake ZAD SCRIPT WORK SECONDS MILESTONES)

demo_run(SECONDS ${SECONDS} SCRIPT "${SCRIPT}" LOG "${WORK}/run.log" TIMEOUT 240)
demo_read_log("${WORK}/run.log" "The run" log)

string(REPLACE "|" ";" milestones "${MILESTONES}")
demo_expect_in_order("${log}" "The run" ${milestones})
