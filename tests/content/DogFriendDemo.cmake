# Plays the dog's friend demo headless (content/demo/dogfriend.txt) from the prepared slot where the
# dog has two hearts: the hero walks to the village and finds the dog's bone, the third heart, and the
# selfie shows. Checks the log's milestones in order, and the pictures: the screen covered before the
# selfie, then the selfie's sky whole in the middle of the screen, in a picture that is not flat, and
# gone again once the selfie is closed.
# Called by CTest with ZAD (the executable), PROBE (zad_picture_probe), SCRIPT (the input script),
# SLOT (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DogFriendDemo.cmake ZAD PROBE SCRIPT SLOT WORK)

foreach(seconds 28 33 40)
  configure_file("${SLOT}" "${WORK}/data_${seconds}/saves/LV_S01.save" COPYONLY)
  demo_run(SECONDS ${seconds} DATA "${WORK}/data_${seconds}" SCRIPT "${SCRIPT}" LOG "${WORK}/friend_${seconds}.log"
           PICTURE "${WORK}/friend_${seconds}.png" TIMEOUT 120)
endforeach()

demo_read_log("${WORK}/friend_33.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "SAVE DATA INDEX: 1" "Loaded scene 001_Village"
                     "The hero found the dog's bone" "The dog likes the hero: 3 hearts")
string(FIND "${log}" "no selfie catalogue" missing)
if(NOT missing EQUAL -1)
  message(FATAL_ERROR "The selfie had no catalogue to come from:\n${log}")
endif()
# The selfie's sky fills the middle of the frame (a box of 520 x 190 pixels), absent from the covered
# screen a moment before; the whole picture, the village around the frame, is far from flat.
function(sky picture result)
  execute_process(COMMAND "${PROBE}" "${WORK}/${picture}.png" count 700 330 1220 520 9ad4f0 10
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad_picture_probe failed on ${picture}.png: ${err}")
  endif()
  string(STRIP "${out}" out)
  set(${result} ${out} PARENT_SCOPE)
endfunction()
sky(friend_28 covered)
sky(friend_33 shown)
sky(friend_40 closed)
if(NOT covered LESS 100)
  message(FATAL_ERROR "The selfie's sky shows before its time: ${covered} pixels at 28 s")
endif()
if(shown LESS 50000)
  message(FATAL_ERROR "The selfie is not on screen at 33 s: ${shown} pixels of its sky, under 50000")
endif()
if(NOT closed LESS 100)
  message(FATAL_ERROR "The selfie stays on screen after its close: ${closed} pixels of its sky at 40 s")
endif()
demo_expect_not_flat("${WORK}/friend_33.png" 60000 "The selfie over the village")
