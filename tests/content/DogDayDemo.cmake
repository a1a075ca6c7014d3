# Plays the dog's day headless (content/demo/dogday.txt) and checks that the dog takes its morning
# place, walks to its talking spot at noon and away to its door in the evening, in that order, and
# that a picture is taken at noon and one in the night. Called by CTest with ZAD (the executable),
# SCRIPT (the input script) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "DogDayDemo.cmake needs -DZAD=<zad> -DSCRIPT=<dogday.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(seconds 500 850)
  execute_process(
    COMMAND "${ZAD}" --headless --seconds ${seconds} --data-dir "${WORK}/data_${seconds}" --script "${SCRIPT}"
            --log "${WORK}/day_${seconds}.log" --screenshot "${WORK}/day_${seconds}.png"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad --seconds ${seconds} ended with ${status}\n${out}\n${err}")
  endif()
  if(NOT EXISTS "${WORK}/day_${seconds}.png")
    message(FATAL_ERROR "zad wrote no day_${seconds}.png")
  endif()
endforeach()

file(READ "${WORK}/day_500.log" noon)
string(FIND "${noon}" "NPC_DOG_01 reached its spot for Absent" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "The dog went home before the evening:\n${noon}")
endif()
file(READ "${WORK}/day_850.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()
string(FIND "${log}" "AGENT IS NOT ON NAVMESH" offMesh)
if(NOT offMesh EQUAL -1)
  message(FATAL_ERROR "The dog left the navigation mesh:\n${log}")
endif()
set(from 0)
foreach(line "Loaded scene 001_Village" "NPC_DOG_01 takes its place: Idle" "NPC_DOG_01 reached its spot for Talking"
             "NPC_DOG_01 reached its spot for Absent")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
