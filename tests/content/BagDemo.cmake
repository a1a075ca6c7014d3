# Plays the bag's world road headless (content/demo/bag.txt) and checks that the purse capped at 999,
# that the berries went in the basket and the apples left on the ground vanished a minute later,
# that the one-time pickups taken on the way are marked taken in the slot file and that the resumed
# slot keeps them; pictures of the new item's card, of the open bag and of the apples on the ground must not be flat.
# Called by CTest with ZAD (the executable), SCRIPT and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "BagDemo.cmake needs -DZAD=<zad> -DSCRIPT=<bag.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 110 --data-dir "${WORK}/data" --script "${SCRIPT}"
          --log "${WORK}/bag.log" --screenshot "${WORK}/bag.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/bag.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()

set(from 0)
foreach(line "Loaded scene 000_Forest" "The Apple left here is gone." "SaveData.current null" "Loaded 000_CinematicMenu" "Resumed at save point 0")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()

set(slot "${WORK}/data/saves/LV_S01.save")
if(NOT EXISTS "${slot}")
  message(FATAL_ERROR "No slot file at ${slot}")
endif()
file(READ "${slot}" save)
# 990 and then 50 more: the purse stops at 999.
if(NOT save MATCHES "\"PlayerCoins\": *999[,\r\n]")
  string(REGEX MATCH "\"PlayerCoins\": *[0-9]+" coins "${save}")
  message(FATAL_ERROR "The purse should hold 999 coins, the slot file says ${coins}")
endif()
foreach(key ForestCoins ForestBasketCoins ForestApples)
  if(NOT save MATCHES "\"ItemID\": *\"${key}\",[ \r\n]*\"itemPickedStatus\": *1")
    message(FATAL_ERROR "The slot file does not mark the one-time pickup ${key} as taken:\n${save}")
  endif()
endforeach()
# Nothing is left in the bag: the berries were thrown away, the apples left on the ground.
if(NOT save MATCHES "\"Inventoryitems\": *\\[\\]")
  string(REGEX MATCH "\"Inventoryitems\": *\\[[^]]*\\]" bag "${save}")
  message(FATAL_ERROR "The bag should be empty at the save: ${bag}")
endif()

# The card of the first new item (the berries), the open bag with the apples' drop option, and the
# apples on the ground after it closed.
foreach(moment "15.0;newitem" "20.9;open" "22.5;dropped")
  list(GET moment 0 seconds)
  list(GET moment 1 name)
  execute_process(
    COMMAND "${ZAD}" --headless --seconds ${seconds} --data-dir "${WORK}/${name}" --script "${SCRIPT}"
            --log "${WORK}/${name}.log" --screenshot "${WORK}/${name}.png"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/${name}.png")
    message(FATAL_ERROR "zad wrote no picture at ${seconds} s (${status})\n${out}\n${err}")
  endif()
  file(SIZE "${WORK}/${name}.png" bytes)
  # A flat frame compresses to a few kilobytes; the forest with the bag over it takes far more.
  if(bytes LESS 100000)
    message(FATAL_ERROR "The picture at ${seconds} s is flat (${bytes} bytes)")
  endif()
endforeach()
