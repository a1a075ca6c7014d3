# Plays the tower room's demo script headless: the developer jump into the lever room, the lever
# pulled, the caged reward lowered and opened, the crown taken. Checks the milestones in the log and
# that the solve reached the analytics once. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/tower.txt) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "TowerDemo.cmake needs -DZAD=<zad> -DSCRIPT=<tower.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 14 --data-dir "${WORK}/data" --scene 001_Tower_LeverPuzzle
          --script "${SCRIPT}" --log "${WORK}/tower.log"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/tower.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()

# The reward shown in the cage (the item, since it was never taken), then taken by the hero.
set(from 0)
foreach(line "Room 14: reward shown (item)" "Room 14: reward taken")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()

set(events "${WORK}/data/analytics.jsonl")
if(NOT EXISTS "${events}")
  message(FATAL_ERROR "No analytics were written at ${events}")
endif()
file(READ "${events}" sent)
string(REGEX MATCHALL "custom_solvePuzzle[0-9]+" solved "${sent}")
if(NOT solved STREQUAL "custom_solvePuzzle1")
  message(FATAL_ERROR "The first floor's solve should be sent once as custom_solvePuzzle1:\n${sent}")
endif()
