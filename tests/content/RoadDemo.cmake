# Plays the demo input script along the main road headless (boot, title, a new game named "Zad" in
# slot 1, the save at the forest's stone, the pause menu back to the title, the slot resumed) and
# checks the slot file and that the resumed hero stands at his save stone. Called by CTest with ZAD
# (the executable), SCRIPT (content/demo/road.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(RoadDemo.cmake ZAD SCRIPT WORK)

demo_run(OPENING SECONDS 70 SCRIPT "${SCRIPT}" LOG "${WORK}/road.log")
demo_read_log("${WORK}/road.log" "The road" log)

# The road's milestones, in this order: the first title, the name window, the forest, the save,
# the pause menu opened, closed by Escape and opened again, the return to the title through the
# reset scene, and the resume at the stone.
demo_expect_in_order(
  "${log}" "The road" "Loaded 000_CinematicMenu" "IS EMPTY" "A new game named Zad was written to slot 1."
  "SAVE DATA INDEX: 1" "Loaded scene 000_Forest" "Intro: the backstory pictures start" "Picture cinematic ends"
  "Intro: Zad dreams" "Intro: Zad sits on the tree" "Intro: the map shows without the tower"
  "Intro: the map shows the tower" "Intro: Zad is free" "Pause menu open; game time stopped"
  "Pause menu closed; game time runs" "Pause menu open; game time stopped" "SaveData.current null"
  "Loaded 000_CinematicMenu" "SAVE DATA INDEX: 1" "Resumed at save point 0")

# The opening plays once: the resumed slot goes straight to its stone.
string(REGEX MATCHALL "Intro: the backstory pictures start" openings "${log}")
list(LENGTH openings opened)
if(NOT opened EQUAL 1)
  message(FATAL_ERROR "The opening started ${opened} times on the road, not once:\n${log}")
endif()

# The slot file: the typed name, the forest's stone, and the hero's way back to it.
demo_read_slot(save)
foreach(field "PlayerName;\"Zad\"" "PlayerSlot;1" "introCutscenePlayed;1" "CoronyaMirrorEvent;\"00\"" "SavePointScene;\"000_Forest\"" "isOnSavePoint;1"
              "SavePointIndex;0" "isSavePointTutorialCompleted;1")
  list(GET field 0 name)
  list(GET field 1 value)
  string(REGEX MATCH "\"${name}\": *([^,\n]*)" found "${save}")
  if(NOT CMAKE_MATCH_1 STREQUAL value)
    message(FATAL_ERROR "The slot file has ${name} = ${CMAKE_MATCH_1}, expected ${value}")
  endif()
endforeach()

# The resumed hero stands where the stone puts him: its place plus its spawn offset.
string(REGEX MATCH "Resumed at save point 0 of 000_Forest: Zad at \\(([-0-9.]+), ([-0-9.]+)\\)" placed "${log}")
if(NOT placed)
  message(FATAL_ERROR "The resume did not say where the hero stands:\n${log}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "4.00" OR NOT CMAKE_MATCH_2 STREQUAL "-25.20")
  message(FATAL_ERROR "The resumed hero stands at (${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}), not at the stone (4.00, -25.20)")
endif()
