# Plays the dog's demo input script headless (a new game, the walk into the village, the dog met
# on its stroll, its request for wood that the hero cannot meet, the give-item window closed by the
# player, the quest left open, the hero let go) and checks the log's milestones in
# order and that the talk left no blocker key on the hero. Called by CTest with ZAD (the
# executable), SCRIPT (content/demo/dog.txt) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "DogDemo.cmake needs -DZAD=<zad> -DSCRIPT=<dog.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 40 --data-dir "${WORK}/data" --script "${SCRIPT}"
          --log "${WORK}/dog.log"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/dog.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()
foreach(wrong "AGENT IS NOT ON NAVMESH" "There is no configuration for NPC: NPC_DOG_01"
              "has no conversation for ideology")
  string(FIND "${log}" "${wrong}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The demo logged \"${wrong}\":\n${log}")
  endif()
endforeach()

# The milestones, in this order: the game started, the village reached, the dog at its morning spot
# on the square, the talk, the empty hand-over, the quest cancelled, and the hero let go with no key
# left held.
set(from 0)
foreach(line "SAVE DATA INDEX: 1" "Loaded scene 000_Forest" "Loaded scene 001_Village"
             "NPC_DOG_01 takes its place: Idle" "NPC_DOG_01 talks with the hero" "Quest - DOG_Q1 - start showing Give Items Window"
             "Quest - DOG_Q1 - areAllGiveableItemsSelected? False" "Quest - DOG_Q1 - start running OnCancelledActions"
             "Quest - DOG_Q1 - finished running OnCancelledActions" "NPC_DOG_01 let the hero go; keys still held: none")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
