# Plays the tools' demo scripts headless, each from the prepared slot whose bag holds every tool,
# resumed from the title: the first stack of a resumed bag is the one in hand, so each run puts its
# tool first. Checks that no run logged an error, every script line was read, and each run logged
# its tool's use. Called by CTest with ZAD (the executable), DEMO (the folder of the scripts), SLOT
# (the prepared slot file) and WORK (a scratch folder).
if(NOT ZAD OR NOT DEMO OR NOT SLOT OR NOT WORK)
  message(FATAL_ERROR "ToolsDemo.cmake needs -DZAD -DDEMO -DSLOT -DWORK")
endif()
file(REMOVE_RECURSE "${WORK}")
file(READ "${SLOT}" slot)
string(REGEX MATCH "\"Inventoryitems\": *\\[[^]]*\\]" bag "${slot}")
string(REGEX MATCHALL "{[^{}]*}" records "${bag}")
if(NOT records)
  message(FATAL_ERROR "The prepared slot ${SLOT} has no bag records")
endif()

# One run: the script, the IDItem put first in the bag (-1 leaves the bag as it is), how long to
# play, and the log texts it must show in order, separated by "|".
function(tools_run script first seconds milestones)
  set(front "")
  set(rest "")
  foreach(record IN LISTS records)
    if(record MATCHES "\"IDItem\": *${first}[,\n ]")
      set(front "${record}")
    else()
      list(APPEND rest "${record}")
    endif()
  endforeach()
  if(NOT first EQUAL -1 AND NOT front)
    message(FATAL_ERROR "The prepared slot's bag has no IDItem ${first} for ${script}")
  endif()
  set(ordered ${front} ${rest})
  list(JOIN ordered ", " joined)
  string(REPLACE "${bag}" "\"Inventoryitems\": [${joined}]" save "${slot}")
  set(run "${WORK}/${script}")
  file(WRITE "${run}/data/saves/LV_S01.save" "${save}")

  execute_process(
    COMMAND "${ZAD}" --headless --seconds ${seconds} --data-dir "${run}/data" --script "${DEMO}/${script}"
            --log "${run}/run.log"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad ended with ${status} playing ${script}\n${out}\n${err}")
  endif()
  file(READ "${run}/run.log" log)
  if(log MATCHES "\\[error\\][^\n]*")
    message(FATAL_ERROR "${script} logged an error: ${CMAKE_MATCH_0}\n${log}")
  endif()
  if(log MATCHES "Input script[^\n]*line skipped")
    message(FATAL_ERROR "${script} has a line the game cannot read: ${CMAKE_MATCH_0}")
  endif()
  string(REPLACE "|" ";" milestones "${milestones}")
  set(from 0)
  foreach(line IN LISTS milestones)
    string(SUBSTRING "${log}" ${from} -1 later)
    string(FIND "${later}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${script} did not log \"${line}\" where expected:\n${log}")
    endif()
    math(EXPR from "${from} + ${at} + 1")
  endforeach()
endfunction()

set(resumed "SAVE DATA INDEX: 1|The bag holds 6 stacks")
tools_run(tools_axe.txt 109 13 "${resumed}|Zad has the Axe in hand|Resumed at save point 0|cutting")
tools_run(tools_pickaxe.txt 126 13 "${resumed}|Zad has the Pickaxe in hand|Resumed at save point 0|picking")
tools_run(tools_shovel.txt 5 23
          "${resumed}|Zad has the Shovel in hand|Loaded scene 000_Lake|Loaded scene 000_Beach|digging for treasure")
tools_run(tools_push.txt -1 21 "${resumed}|Loaded scene 000_Lake|Action holded Grab Obj")
tools_run(tools_camera.txt 53 17
          "${resumed}|Zad has the Photo Camera in hand|Resumed at save point 0|Saved photo. Index: 0|The photo shows Statue_01|The photo quest 1 paid Rose")
# The kept photo is on disk, in the slot's own folder, as a 512 x 512 PNG.
file(GLOB photos "${WORK}/tools_camera.txt/data/CameraCaptures/*/0__PlayerPhoto.png")
list(LENGTH photos photoCount)
if(NOT photoCount EQUAL 1)
  message(FATAL_ERROR "tools_camera.txt left ${photoCount} kept photos in the data folder: ${photos}")
endif()
file(READ "${photos}" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a.*4948445200000200")
  message(FATAL_ERROR "The kept photo is not a 512 pixels wide PNG: ${header}")
endif()
if(NOT header MATCHES "00000200$")
  message(FATAL_ERROR "The kept photo is not 512 pixels high: ${header}")
endif()
tools_run(tools_wateringcan.txt 7 48
          "${resumed}|Zad has the Watering Can in hand|Loaded scene 000_Jungle|Try Water Plant|WateringPlantReward 000_Jungle_ThirstyPlant: the plant is watered and pays")
