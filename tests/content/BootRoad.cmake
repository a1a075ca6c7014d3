# Runs the game headless along the boot road (reset scene, loading splash, title) and checks its
# exit code, its log and the picture of the title. Called by CTest with ZAD (the executable) and
# WORK (a scratch folder).
if(NOT ZAD OR NOT WORK)
  message(FATAL_ERROR "BootRoad.cmake needs -DZAD=<zad executable> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_zad seconds log picture)
  execute_process(
    COMMAND "${ZAD}" --headless --seconds ${seconds} --data-dir "${WORK}/data" --log "${log}"
            --screenshot "${picture}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad --seconds ${seconds} ended with ${status}\n${out}\n${err}")
  endif()
endfunction()

# The intro video (12 s from about 3.3 s) and the cut to the menu come first.
run_zad(20 "${WORK}/boot.log" "${WORK}/title.png")
file(READ "${WORK}/boot.log" log)

if(log MATCHES "\\[error\\][^\n]*")
  message(FATAL_ERROR "The boot road logged an error: ${CMAKE_MATCH_0}")
endif()
foreach(absent "GameManager destroyed" "PlayerController destroyed")
  string(FIND "${log}" "${absent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "At launch there is nothing to destroy, yet the log says \"${absent}\"")
  endif()
endforeach()

# The road's lines, in this order.
set(from 0)
foreach(line "SaveData.current null" "gameData resetData" "Loading: 0%" "Loading: 90%" "Loaded 000_CinematicMenu")
  string(SUBSTRING "${log}" ${from} -1 rest)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The boot road did not log \"${line}\" where expected:\n${log}")
  endif()
  math(EXPR from "${from} + ${at}")
endforeach()

string(REGEX MATCHALL "Loading: [0-9]+%" shown "${log}")
foreach(label IN LISTS shown)
  string(REGEX REPLACE "Loading: ([0-9]+)%" "\\1" percent "${label}")
  if(percent GREATER 90)
    message(FATAL_ERROR "The splash showed ${label}; it never shows more than 90")
  endif()
endforeach()

# A picture of the reset scene (one flat colour) sizes what a blank frame compresses to.
run_zad(0.5 "${WORK}/blank.log" "${WORK}/blank.png")
# Two seconds into the intro video the studio card fades out over the video's dark frame; a blank
# screen (the video's image drawn over the card) compresses to next to nothing.
run_zad(5 "${WORK}/intro.log" "${WORK}/intro.png")
foreach(picture title blank intro)
  if(NOT EXISTS "${WORK}/${picture}.png")
    message(FATAL_ERROR "zad wrote no ${picture}.png")
  endif()
  file(SIZE "${WORK}/${picture}.png" ${picture}_size)
endforeach()
math(EXPR needed "${blank_size} * 3 / 2")
if(title_size LESS needed)
  message(FATAL_ERROR "The title's picture (${title_size} bytes) looks blank next to a flat frame (${blank_size} bytes)")
endif()
if(intro_size LESS needed)
  message(FATAL_ERROR "The intro's picture (${intro_size} bytes) looks blank next to a flat frame (${blank_size} bytes): the studio card does not show")
endif()
