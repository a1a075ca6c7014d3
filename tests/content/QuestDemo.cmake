# Plays the dog's quest demo input script headless (wood gathered in the forest, the dog's request
# in the village, the wood handed over in the give-item window, the rewards, the next quest) and
# checks the log's milestones in order, that the talk left no blocker key on the hero, and that the
# give-item window shows on screen. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/quest.txt) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "QuestDemo.cmake needs -DZAD=<zad> -DSCRIPT=<quest.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_zad seconds log picture)
  execute_process(
    COMMAND "${ZAD}" --headless --seconds ${seconds} --data-dir "${WORK}/data_${seconds}" --script "${SCRIPT}"
            --log "${log}" --screenshot "${picture}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 180)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad --seconds ${seconds} ended with ${status}\n${out}\n${err}")
  endif()
endfunction()

run_zad(62 "${WORK}/quest.log" "${WORK}/next_quest.png")
file(READ "${WORK}/quest.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()
if(log MATCHES "Quests.txt[^\n]*")
  message(FATAL_ERROR "The quests did not read as written: ${CMAKE_MATCH_0}")
endif()

# The milestones, in this order: the village, the talk, the hand-over, the quest saved as completed,
# its rewards, the next quest, and the hero let go with no key left held.
set(from 0)
foreach(line "Loaded scene 001_Village" "NPC_DOG_01 talks with the hero"
             "Quest - DOG_Q1 - finished checking IsBagFullAfterItemExchange? False"
             "Quest - DOG_Q1 - start showing Give Items Window" "Selected item:  Wood"
             "Quest - DOG_Q1 - areAllGiveableItemsSelected? True" "Quest - DOG_Q1 completed"
             "Received coins: 20" "Received hearts: 1" "Quest reward: Apple x2"
             "NPC_DOG_01 now offers quest DOG_Q2" "NPC_DOG_01 let the hero go; keys still held: none")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
string(FIND "${log}" "OnCancelledActions" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "The dog's quest was cancelled:\n${log}")
endif()

# The window over the village against the village alone a moment before it opens: the framed panel
# and its cell add detail that a picture without them lacks.
run_zad(46.6 "${WORK}/window.log" "${WORK}/window.png")
run_zad(44.3 "${WORK}/before.log" "${WORK}/before.png")
foreach(picture window before next_quest)
  if(NOT EXISTS "${WORK}/${picture}.png")
    message(FATAL_ERROR "zad wrote no ${picture}.png")
  endif()
endforeach()
file(READ "${WORK}/window.log" windowLog)
string(FIND "${windowLog}" "Quest - DOG_Q1 - start showing Give Items Window" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The give-item window was not open for its picture:\n${windowLog}")
endif()
