# Plays the lily pond's demo script headless: the developer jump into the boat room, the boat rowed
# over the pond, the reward revealed, the cage opened, the reward taken and the boat rowed home.
# Checks the milestones in the log in order, that the boat never crashed and that the solve reached
# the analytics once. Called by CTest with ZAD (the executable), SCRIPT (content/demo/boat.txt) and
# WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "BoatDemo.cmake needs -DZAD=<zad> -DSCRIPT=<boat.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 30 --data-dir "${WORK}/data" --scene 020_Tower_BoatPuzzle
          --script "${SCRIPT}" --log "${WORK}/boat.log" --screenshot "${WORK}/home.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/boat.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()
if(log MATCHES "The boat crashed")
  message(FATAL_ERROR "The boat crashed on the demo's way:\n${log}")
endif()

# Out at the far bank, the reward shown (the item, never taken before) and taken, home again.
set(from 0)
foreach(line "Boat arrived: true" "Room 20: reward shown (item)" "Room 20: reward taken" "Boat arrived: false")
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
list(LENGTH solved count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The pond's solve should be sent once:\n${sent}")
endif()
