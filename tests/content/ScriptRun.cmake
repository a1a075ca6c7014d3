# Plays a demo input script headless and checks that the run logged no error, read every line of the
# script, and logged its milestones in order. Called by CTest with ZAD (the executable), SCRIPT, WORK
# (a scratch folder), SECONDS (how long to play), MILESTONES (log texts, separated by "|") and
# optionally SLOT (a prepared slot file to resume).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK OR NOT SECONDS OR NOT MILESTONES)
  message(FATAL_ERROR "ScriptRun.cmake needs -DZAD -DSCRIPT -DWORK -DSECONDS -DMILESTONES")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# A run that resumes a prepared slot (SLOT, optional) finds it as the first slot of its data folder.
if(SLOT)
  configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
endif()

execute_process(
  COMMAND "${ZAD}" --headless --seconds ${SECONDS} --data-dir "${WORK}/data" --script "${SCRIPT}"
          --log "${WORK}/run.log"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/run.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The run logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()

string(REPLACE "|" ";" milestones "${MILESTONES}")
set(from 0)
foreach(line IN LISTS milestones)
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The run did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
