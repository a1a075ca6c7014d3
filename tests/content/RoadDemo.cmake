# Plays the demo input script along the main road headless (boot, title, a new game named "Zad" in
# slot 1, the save at the forest's stone, the pause menu back to the title, the slot resumed) and
# checks the slot file and that the resumed hero stands at his save stone. Called by CTest with ZAD
# (the executable), SCRIPT (content/demo/road.txt) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "RoadDemo.cmake needs -DZAD=<zad> -DSCRIPT=<road.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 38 --data-dir "${WORK}/data" --script "${SCRIPT}"
          --log "${WORK}/road.log"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/road.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The road logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()

# The road's milestones, in this order: the first title, the name window, the forest, the save,
# the return to the title through the reset scene, and the resume at the stone.
set(from 0)
foreach(line "Loaded 000_CinematicMenu" "IS EMPTY" "SAVE DATA INDEX: 1" "Loaded scene 000_Forest"
             "SaveData.current null" "Loaded 000_CinematicMenu" "SAVE DATA INDEX: 1" "Resumed at save point 0")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The road did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()

# The slot file: the typed name, the forest's stone, and the hero's way back to it.
set(slot "${WORK}/data/saves/LV_S01.save")
if(NOT EXISTS "${slot}")
  message(FATAL_ERROR "No slot file at ${slot}")
endif()
file(READ "${slot}" save)
foreach(field "PlayerName;\"Zad\"" "PlayerSlot;1" "SavePointScene;\"000_Forest\"" "isOnSavePoint;1"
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
