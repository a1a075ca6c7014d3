# Plays the dog's friend demo headless (content/demo/dogfriend.txt) from the prepared slot where the
# dog has two hearts: the hero walks to the village and finds the dog's bone, the third heart, and the
# selfie shows; closed, the hero reads the square's notice board and the dog's drawing shows. Checks
# the log's milestones in order and the pictures: the screen covered before the selfie, the selfie
# in the middle of the screen in a picture that is not flat, gone once closed, then the drawing.
# Called by CTest with ZAD (the executable), PROBE (zad_picture_probe), SCRIPT (the input script),
# SLOT (the prepared slot file) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DogFriendDemo.cmake ZAD PROBE SCRIPT SLOT WORK)

foreach(seconds 28 33 40 49)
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
# Pixels of one colour in the middle of the screen (a box of 520 x 190 pixels inside any framed
# picture): the selfie's sky (9ad4f0) and the drawing's pale paper (fffae0) are of neither the village
# nor the covered screen.
function(in_middle picture rgb tolerance result)
  execute_process(COMMAND "${PROBE}" "${WORK}/${picture}.png" count 700 330 1220 520 ${rgb} ${tolerance}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad_picture_probe failed on ${picture}.png: ${err}")
  endif()
  string(STRIP "${out}" out)
  set(${result} ${out} PARENT_SCOPE)
endfunction()

# Covered at 28 s, the selfie at 33 s, closed at 40 s; the whole selfie picture is far from flat.
in_middle(friend_28 9ad4f0 10 covered)
in_middle(friend_33 9ad4f0 10 shown)
in_middle(friend_40 9ad4f0 10 closed)
if(NOT covered LESS 100)
  message(FATAL_ERROR "The selfie's sky shows before its time: ${covered} pixels at 28 s")
endif()
# A development build's overlays cover a little of the middle: 45000 of the sky's pixels show it.
if(shown LESS 45000)
  message(FATAL_ERROR "The selfie is not on screen at 33 s: ${shown} pixels of its sky, under 45000")
endif()
if(NOT closed LESS 100)
  message(FATAL_ERROR "The selfie stays on screen after its close: ${closed} pixels of its sky at 40 s")
endif()
demo_expect_not_flat("${WORK}/friend_33.png" 60000 "The selfie over the village")

# The notice board read: its drawing framed at 49 s, not there before.
in_middle(friend_40 fffae0 6 before)
in_middle(friend_49 fffae0 6 drawing)
if(NOT before LESS 100 OR drawing LESS 50000)
  message(FATAL_ERROR "The notice board's drawing is not framed on screen at 49 s: ${drawing} pixels of "
                      "its paper (${before} before it was read)")
endif()
