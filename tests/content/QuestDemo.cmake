# Plays the dog's quest demo input script headless (wood gathered in the forest, the dog's request
# in the village, the wood handed over in the give-item window, the rewards, the next quest) and
# checks the log's milestones in order, that the talk left no blocker key on the hero, and that the
# give-item window shows on screen. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/quest.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(QuestDemo.cmake ZAD SCRIPT WORK)

function(run_zad seconds log picture)
  demo_run(SECONDS ${seconds} DATA "${WORK}/data_${seconds}" SCRIPT "${SCRIPT}" LOG "${log}"
           PICTURE "${picture}" TIMEOUT 180)
endfunction()

run_zad(62 "${WORK}/quest.log" "${WORK}/next_quest.png")
demo_read_log("${WORK}/quest.log" "The demo" log)
if(log MATCHES "Quests.txt[^\n]*")
  message(FATAL_ERROR "The quests did not read as written: ${CMAKE_MATCH_0}")
endif()

# The milestones, in this order: the village, the talk, the hand-over, the quest saved as completed,
# its rewards, the next quest, and the hero let go with no key left held.
demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 001_Village" "NPC_DOG_01 talks with the hero"
  "Quest - DOG_Q1 - finished checking IsBagFullAfterItemExchange? False"
  "Quest - DOG_Q1 - start showing Give Items Window" "Selected item:  Wood"
  "Quest - DOG_Q1 - areAllGiveableItemsSelected? True" "Quest - DOG_Q1 completed" "Received coins: 20"
  "The reward pop-up shows the amount 20"
  "Received hearts: 1" "Quest reward: Apple x2" "NPC_DOG_01 now offers quest DOG_Q2"
  "NPC_DOG_01 let the hero go; keys still held: none")
string(FIND "${log}" "OnCancelledActions" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "The dog's quest was cancelled:\n${log}")
endif()

# The window over the village against the village alone a moment before it opens: the framed panel
# and its cell add detail that a picture without them lacks.
run_zad(46.6 "${WORK}/window.log" "${WORK}/window.png")
run_zad(44.3 "${WORK}/before.log" "${WORK}/before.png")
foreach(picture window before next_quest)
  demo_picture_bytes("${WORK}/${picture}.png" bytes)
endforeach()
file(READ "${WORK}/window.log" windowLog)
string(FIND "${windowLog}" "Quest - DOG_Q1 - start showing Give Items Window" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The give-item window was not open for its picture:\n${windowLog}")
endif()
