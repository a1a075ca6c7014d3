# Plays the guide's visit and the mountain's waterfall headless. First (content/demo/guide.txt, from
# the prepared slot with a rose in the bag): the dog's rose quest ends with a quest action that calls
# the guide's event "10"; she walks in, says her three lines and walks off, and the hero is let go;
# then the mirror, chosen in the bag and used, replays her message. Then (content/demo/lakes.txt) the
# hero walks to the mountain's waterfall, once with the lakes closed (the rocks wait for the earthquake
# song) and once with them open (the water runs). Checks the log's milestones in order, that no key
# is left held, and that the pictures of her talk, the mirror and both waterfalls are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/guide.txt), LAKES
# (content/demo/lakes.txt), SLOT (tests/content/GuideSlot.save), OPEN (tests/content/LakesOpenSlot.save)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(GuideDemo.cmake ZAD SCRIPT LAKES SLOT OPEN WORK)

function(run_from slot script seconds name)
  configure_file("${slot}" "${WORK}/${name}/saves/LV_S01.save" COPYONLY)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${script}" LOG "${WORK}/${name}.log"
           PICTURE "${WORK}/${name}.png" TIMEOUT 180)
endfunction()

run_from("${SLOT}" "${SCRIPT}" 82 guide)
demo_read_log("${WORK}/guide.log" "The guide's run" log)
demo_expect_in_order(
  "${log}" "The guide's run" "Loaded scene 001_Village" "NPC_DOG_01 talks with the hero"
  "Quest - DOG_Q2 completed" "Coronya walks in for event 10" "NPC_DOG_01 let the hero go; keys still held: CoronyaIRLEvent"
  "Coronya said her lines of event 10 and walks off" "Coronya has left" "Zad reads the mirror's message 10"
  "Zad puts the mirror away")
demo_expect_none("${log}" "The guide's run" "does not bring her again" "The mirror is not opened"
                 "There is no guide mirror" "no guide events")
demo_expect_not_flat("${WORK}/guide.png" 60000 "The village after the mirror")
foreach(moment "45;talking" "66;mirror")
  list(GET moment 0 seconds)
  list(GET moment 1 name)
  run_from("${SLOT}" "${SCRIPT}" ${seconds} ${name})
  demo_expect_not_flat("${WORK}/${name}.png" 60000 "The picture at ${seconds} s")
endforeach()
file(READ "${WORK}/talking.log" talkingLog)
string(FIND "${talkingLog}" "Coronya said her lines" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "The guide had already gone when her talk was pictured:\n${talkingLog}")
endif()

run_from("${SLOT}" "${LAKES}" 32 closed)
demo_read_log("${WORK}/closed.log" "The closed waterfall's run" closedLog)
demo_expect_in_order("${closedLog}" "The closed waterfall's run" "Loaded scene 000_Desert"
                     "The rocks of the waterfall wait for the earthquake song")
demo_expect_not_flat("${WORK}/closed.png" 60000 "The closed waterfall")

run_from("${OPEN}" "${LAKES}" 32 open)
demo_read_log("${WORK}/open.log" "The open waterfall's run" openLog)
demo_expect_in_order("${openLog}" "The open waterfall's run" "Loaded scene 000_Desert"
                     "The waterfall runs: the lakes are open")
string(FIND "${openLog}" "wait for the earthquake song" listening)
if(NOT listening EQUAL -1)
  message(FATAL_ERROR "The open waterfall still listened for the song:\n${openLog}")
endif()
demo_expect_not_flat("${WORK}/open.png" 60000 "The open waterfall")
