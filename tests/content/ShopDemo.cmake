# Plays the pig's demo input script headless (a new game, the walk into the village, a purse picked
# up, an apple and the straw hat bought at the stall, the apple sold back at the crate, 80 coins put
# in the bank) and checks the log's milestones in order, that the closing of the bank earned the
# pig's heart and that no window left a key held; pictures of the shop, the buyer window and the
# bank's wheels must not be flat. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/shop.txt) and WORK (a scratch folder).
if(NOT ZAD OR NOT SCRIPT OR NOT WORK)
  message(FATAL_ERROR "ShopDemo.cmake needs -DZAD=<zad> -DSCRIPT=<shop.txt> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${ZAD}" --headless --seconds 56 --data-dir "${WORK}/data" --script "${SCRIPT}"
          --log "${WORK}/shop.log" --screenshot "${WORK}/shop.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zad ended with ${status}\n${out}\n${err}")
endif()
file(READ "${WORK}/shop.log" log)
if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The demo logged an error: ${CMAKE_MATCH_0}\n${log}")
endif()
if(log MATCHES "Input script[^\n]*line skipped")
  message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
endif()
foreach(wrong "Backpack is full" "No hay items" "nothing was charged")
  string(FIND "${log}" "${wrong}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The demo logged \"${wrong}\":\n${log}")
  endif()
endforeach()

set(from 0)
foreach(line "Loaded scene 001_Village" "The shop 6 opened to sell to the hero" "Bought 1 Apple for 5 coins"
             "Unlock New Clothing" "Bought 1 Straw Hat for 20 coins" "The shop closed"
             "The shop 6 opened to buy from the hero" "Sold 1 Apple for 2 coins" "The shop closed"
             "The bank opened with 0 coins" "Deposited 80 coins; the bank holds 80" "The bank closed"
             "NPC_PIG_01 is now a friend of 1 hearts")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The demo did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at} + 1")
endforeach()
# The hat was a one-off: after it the stall offered the next entry, not the hat again.
string(FIND "${log}" "Bought 1 Straw Hat" first)
string(FIND "${log}" "Bought 1 Straw Hat" last REVERSE)
if(NOT first EQUAL last)
  message(FATAL_ERROR "The straw hat was sold twice:\n${log}")
endif()

foreach(moment "30.6;bought" "37.6;buyer" "50.2;deposit")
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
  # A flat frame compresses to a few kilobytes; the village behind a window takes far more.
  if(bytes LESS 100000)
    message(FATAL_ERROR "The picture at ${seconds} s is flat (${bytes} bytes)")
  endif()
endforeach()
