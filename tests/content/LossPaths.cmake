# The two fights lost, headless, from the developer jump with the run's seed fixed: the mini fight
# (DEMO/loss-minifight.txt) and the final battle (DEMO/loss-final.txt). Each run checks that the
# loss sets the fight going again from its start, that Zad is then free (a walk takes him into the
# flames or onto the flame again, which only a hero who moves can reach), and that nothing of the
# save is lost: the slot file in the data folder is left byte for byte as it was, and the record in
# play, written by the developer window once the walk is done, holds what the jump's own record
# holds (DEMO/loss-save.txt, a run that writes it a second into the room). A picture is kept of
# Zad free at his start after the loss and one after his walk. Called by CTest with ZAD, DEMO (the
# demo folder), SLOT (a filled slot file), SEED and WORK.
cmake_policy(VERSION 3.19) # string(JSON)
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(LossPaths.cmake ZAD DEMO SLOT SEED WORK)

# The record the developer window writes: a jump plays on the slot of index 0.
set(jumpSlot "saves/LV_S00.save")

# Stops unless the records BEFORE and AFTER hold the same members, save the scene last played
# (a reload writes it); WHO names the run.
function(expect_same_record before after who)
  string(JSON count LENGTH "${before}")
  math(EXPR last "${count} - 1")
  foreach(at RANGE ${last})
    string(JSON key MEMBER "${before}" ${at})
    if(key STREQUAL "LastPlayedScene")
      continue()
    endif()
    string(JSON was GET "${before}" ${key})
    string(JSON now ERROR_VARIABLE missing GET "${after}" ${key})
    if(missing)
      message(FATAL_ERROR "${who}: the record after the loss has no ${key}")
    endif()
    if(NOT was STREQUAL now)
      message(FATAL_ERROR "${who}: the loss changed the record's ${key}: ${was} before, ${now} after")
    endif()
  endforeach()
endfunction()

# Plays FIGHT's loss: SCENE jumped into, SCRIPT played for SECONDS, pictures at FREE and WALKED
# seconds. Checks the log with the caller's CHECK function afterwards.
function(play_loss fight scene script seconds free walked)
  set(data "${WORK}/${fight}")
  set(before "${WORK}/${fight}-jump")
  configure_file("${SLOT}" "${data}/saves/LV_S01.save" COPYONLY)
  set(jump --dev-build --seed ${SEED} --scene ${scene})
  demo_run(SECONDS 4 DATA "${before}" SCRIPT "${DEMO}/loss-save.txt" LOG "${WORK}/${fight}-jump.log"
           ARGS ${jump})
  if(NOT EXISTS "${before}/${jumpSlot}")
    message(FATAL_ERROR "The developer window wrote no record on the jump into ${scene}")
  endif()
  foreach(moment free walked)
    file(REMOVE_RECURSE "${WORK}/${fight}-${moment}")
    demo_run(SECONDS ${${moment}} DATA "${WORK}/${fight}-${moment}" SCRIPT "${script}"
             PICTURE "${WORK}/${fight}-${moment}.png" TIMEOUT 300 ARGS ${jump})
    demo_expect_not_flat("${WORK}/${fight}-${moment}.png" 50000 "The ${fight} at ${${moment}} s")
  endforeach()
  demo_run(SECONDS ${seconds} DATA "${data}" SCRIPT "${script}" LOG "${WORK}/${fight}.log" TIMEOUT 300
           ARGS ${jump})
  demo_read_log("${WORK}/${fight}.log" "The ${fight}'s loss" log)
  set(log "${log}" PARENT_SCOPE)

  file(READ "${SLOT}" slotWas)
  file(READ "${data}/saves/LV_S01.save" slotNow)
  if(NOT slotWas STREQUAL slotNow)
    message(FATAL_ERROR "The ${fight}'s loss wrote over the slot file ${data}/saves/LV_S01.save")
  endif()
  if(NOT EXISTS "${data}/${jumpSlot}")
    message(FATAL_ERROR "The developer window wrote no record after the ${fight}'s loss:\n${log}")
  endif()
  file(READ "${before}/${jumpSlot}" was)
  file(READ "${data}/${jumpSlot}" now)
  expect_same_record("${was}" "${now}" "The ${fight}'s loss")
endfunction()

# The mini fight: hit, walked in again, free; walked into the flames, hit again.
play_loss(minifight 047_Tower_MiniFight "${DEMO}/loss-minifight.txt" 36 17 20.3)
demo_expect_in_order("${log}" "The mini fight's loss"
                     "Mini fight: Zad is walked in"
                     "Mini fight: phase 1 of 4 begins (kind 0)"
                     "Mini fight: Zad is hit, the room starts again"
                     "Mini fight: Zad is walked in"
                     "Loaded scene 047_Tower_MiniFight"
                     "Mini fight: phase 1 of 4 begins (kind 0)"
                     "Mini fight: Zad is hit, the room starts again"
                     "Mini fight: Zad is walked in"
                     "Loaded scene 047_Tower_MiniFight"
                     "Mini fight: phase 1 of 4 begins (kind 0)"
                     "DevWindowController saved chapter")
string(REGEX MATCHALL "Mini fight: Zad is hit" hits "${log}")
list(LENGTH hits hitCount)
if(NOT hitCount EQUAL 2)
  message(FATAL_ERROR "The mini fight's loss should hit Zad twice, not ${hitCount} times:\n${log}")
endif()
demo_expect_none("${log}" "The mini fight's loss" "Fire phase: ends" "is recorded as won")

# The final battle: defeated, the arena anew, free; walked onto the flame, a pedestal revealed.
play_loss(final Final_Battle_v2 "${DEMO}/loss-final.txt" 102 89.9 94)
demo_expect_in_order("${log}" "The final battle's loss"
                     "Final battle: phase 1 of 3 charges"
                     "Final battle: the bar is full, Zad is defeated"
                     "Final battle: the arena starts again"
                     "Final battle: the cult master rises"
                     "Loaded scene Final_Battle_v2"
                     "Final battle: phase 1 of 3 charges"
                     "Final battle: the flame reveals pedestal"
                     "DevWindowController saved chapter")
string(REGEX MATCHALL "Zad is defeated" defeats "${log}")
list(LENGTH defeats defeatCount)
if(NOT defeatCount EQUAL 1)
  message(FATAL_ERROR "The final battle's loss should defeat Zad once, not ${defeatCount} times:\n${log}")
endif()
demo_expect_none("${log}" "The final battle's loss" "orb strikes" "final blow" "Zad wins")
