# Plays the tower's hall of blocks headless from its demo script: the developer jump into the hall,
# the plate, the statue pushed into its hole, the three fire bowls, the beam carried by the mirrors
# to the eye, the rune it reveals, and the caged reward taken. Checks the milestones in the log.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/tower-blocks.txt) and WORK.
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "TowerBlocksDemo.cmake needs -DZAD=<zad> -DSCRIPT=<tower-blocks.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 36 --data-dir "${WORK}/data" --scene 002_Tower_BlocksHall
          --script "${SCRIPT}" --log "${WORK}/blocks.log"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/blocks.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()

# Every block on the way had to work for the reward to be shown; then the hero took it.
set(from 0)
foreach(line "Room 68: reward shown (item)" "Room 68: reward taken")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
