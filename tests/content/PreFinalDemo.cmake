# Plays the pre-final battle headless, reached as a player goes: the mini fight's own script (its
# demo's way, won to its upper door) runs on into content/demo/prefinal.txt in one run. In the
# father's room Zad starts the fight, is hit by the first fire row and is set back at the arrival,
# free to start it again; then the rows, the lasers and the mirror's light, the shadow's balls sent
# back, the clones and the strike on the real father, the open far door, the room's record, the
# father's talk in the south hall and the final battle's arena. Pictures of the fight's moments are
# taken on runs to those moments. Called by CTest with ZAD (the executable), MINIFIGHT
# (content/demo/minifight.txt), SCRIPT (content/demo/prefinal.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(PreFinalDemo.cmake ZAD MINIFIGHT SCRIPT WORK)

file(READ "${MINIFIGHT}" way)
file(READ "${SCRIPT}" fight)
file(WRITE "${WORK}/way.txt" "${way}\n${fight}")

demo_run(SECONDS 292 SCRIPT "${WORK}/way.txt" LOG "${WORK}/prefinal.log" PICTURE "${WORK}/arena.png"
         TIMEOUT 400 ARGS --scene 047_Tower_MiniFight)
demo_read_log("${WORK}/prefinal.log" "The demo" log)
demo_expect_in_order("${log}" "The demo"
                     "Mini fight: room 78 is recorded as won"
                     "Mini fight: the father is gone through the upper door"
                     "Loaded scene 055_Tower_PreFinalBattle"
                     "Pre-final battle: the fight begins"
                     "Pre-final battle: fire row 1 warns"
                     "Pre-final battle: Zad is hit, the fight starts again"
                     "Pre-final battle: the fight begins"
                     "Pre-final battle: the lasers sweep"
                     "Pre-final battle: the mirror throws a laser's light on the father"
                     "Pre-final battle: the father is hit by the laser"
                     "Pre-final battle: the shadow walks path 1"
                     "Pre-final battle: the shadow fires"
                     "Pre-final battle: the shadow is hit (1 of 2)"
                     "Pre-final battle: the shadow is hit (2 of 2)"
                     "Pre-final battle: the clones show, the real father is clone 4"
                     "Pre-final battle: Zad strikes ZadDadClone4"
                     "Pre-final battle: the real father is hit"
                     "Room 83: reward taken"
                     "Pre-final battle: the father is gone through the far door"
                     "Pre-battle room: Zad's father speaks"
                     "Pre-battle room: into the arena"
                     "Loaded scene Final_Battle_v2")
string(REGEX MATCHALL "Pre-final battle: Zad is hit" hits "${log}")
list(LENGTH hits hitCount)
if(NOT hitCount EQUAL 1)
  message(FATAL_ERROR "The demo was hit ${hitCount} times in the father's room, not once:\n${log}")
endif()
demo_expect_none("${log}" "The demo" "needs at least three shadow paths")
demo_expect_not_flat("${WORK}/arena.png" 50000 "The final battle's arena, after the father's talk")

# The fight's moments, each on a run of the same way to that moment.
foreach(moment "159.0;arrival" "164.3;fire-row" "166.5;hit" "188.0;lasers" "212.5;shadow" "245.0;clones"
               "251.0;exit")
  list(GET moment 0 seconds)
  list(GET moment 1 name)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${WORK}/way.txt" LOG "${WORK}/${name}.log"
           PICTURE "${WORK}/${name}.png" TIMEOUT 400 ARGS --scene 047_Tower_MiniFight)
  demo_expect_not_flat("${WORK}/${name}.png" 50000 "The picture at ${seconds} s")
endforeach()
