# Runs the game headless along the boot road (reset scene, loading splash, title) and checks its
# exit code, its log and the picture of the title. Called by CTest with ZAD (the executable) and
# WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BootRoad.cmake ZAD WORK)

# The intro video (12 s from about 3.3 s) and the cut to the menu come first.
demo_run(SECONDS 20 LOG "${WORK}/boot.log" PICTURE "${WORK}/title.png")
demo_read_log("${WORK}/boot.log" "The boot road" log)
foreach(absent "GameManager destroyed" "PlayerController destroyed")
  string(FIND "${log}" "${absent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "At launch there is nothing to destroy, yet the log says \"${absent}\"")
  endif()
endforeach()

# The road's lines, in this order.
demo_expect_in_order("${log}" "The boot road" "SaveData.current null" "gameData resetData" "Loading: 0%" "Loading: 90%"
                     "Loaded 000_CinematicMenu")

string(REGEX MATCHALL "Loading: [0-9]+%" shown "${log}")
foreach(label IN LISTS shown)
  string(REGEX REPLACE "Loading: ([0-9]+)%" "\\1" percent "${label}")
  if(percent GREATER 90)
    message(FATAL_ERROR "The splash showed ${label}; it never shows more than 90")
  endif()
endforeach()

# A picture of the reset scene (one flat colour) sizes what a blank frame compresses to.
demo_run(SECONDS 0.5 LOG "${WORK}/blank.log" PICTURE "${WORK}/blank.png")
# Two seconds into the intro video the studio card fades out over the video's dark frame; a blank
# screen (the video's image drawn over the card) compresses to next to nothing.
demo_run(SECONDS 5 LOG "${WORK}/intro.log" PICTURE "${WORK}/intro.png")
demo_picture_bytes("${WORK}/blank.png" blank_size)
math(EXPR needed "${blank_size} * 3 / 2")
demo_expect_not_flat("${WORK}/title.png" ${needed} "The title's picture (a flat frame takes ${blank_size} bytes)")
demo_expect_not_flat("${WORK}/intro.png" ${needed}
                     "The studio card does not show: the intro's picture (a flat frame takes ${blank_size} bytes)")

# A menu key over the loading picture opens nothing there, and the boot still reaches the title.
file(WRITE "${WORK}/keys.txt" "3.05 key down escape\n3.15 key up escape\n3.30 key down k\n3.40 key up k\n"
                              "3.55 key down i\n3.65 key up i\n")
demo_run(SECONDS 8 SCRIPT "${WORK}/keys.txt" LOG "${WORK}/keys.log")
demo_read_log("${WORK}/keys.log" "The boot with keys pressed over the loading picture" keys_log)
demo_expect_in_order("${keys_log}" "The boot with keys pressed over the loading picture" "Loading: 0%"
                     "Loaded 000_CinematicMenu")
foreach(window PauseWindow JournalWindow BagWindow)
  string(FIND "${keys_log}" "${window} (${window})" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "A key over the loading picture opened the ${window}:\n${keys_log}")
  endif()
endforeach()
