# Takes the demo road's pictures headless at 1280 x 720 past the title, and checks what a player
# must see in them: in the forest, during the stone's lesson, the hero where the camera holds him
# and the lesson's line in the dialogue box. Called by CTest with ZAD, PROBE (zad_picture_probe),
# SCRIPT (content/demo/road.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RoadPictures.cmake ZAD PROBE SCRIPT WORK)

function(take seconds picture)
  demo_run(OPENING SIZE 1280x720 SECONDS ${seconds} DATA "${WORK}/data-${picture}" SCRIPT "${SCRIPT}"
           PICTURE "${WORK}/${picture}.png")
  demo_picture_bytes("${WORK}/${picture}.png" bytes)
endfunction()

function(probe picture result)
  execute_process(COMMAND "${PROBE}" "${WORK}/${picture}.png" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad_picture_probe ${ARGN} failed on ${picture}.png: ${err}")
  endif()
  string(STRIP "${out}" out)
  set(${result} ${out} PARENT_SCOPE)
endfunction()

# The stone's lesson shows whole at 48 s of the road.
take(48.1 lesson)

# The hero stands where the camera holds him, in the middle; his body must not be of the ground
# just left of him.
probe(lesson hero foreign 622 340 658 415 520 340 580 415)
if(hero LESS 50)
  message(FATAL_ERROR "The hero is missing from the forest: only ${hero}% of the middle of ${WORK}/lesson.png "
                      "differs from the ground beside him")
endif()

# The line: dark ink on the parchment of the dialogue box along the bottom of the screen.
probe(lesson ink count 330 570 1060 672 3D2617 24)
if(ink LESS 400)
  message(FATAL_ERROR "No dialogue line in ${WORK}/lesson.png: ${ink} pixels of ink where the stone's lesson reads")
endif()
probe(lesson parchment count 330 570 1060 672 F0E2BC 12)
if(parchment LESS 20000)
  message(FATAL_ERROR "No dialogue box in ${WORK}/lesson.png: ${parchment} pixels of parchment where it stands")
endif()
