# Opens the game in a window (under xvfb-run when it is there, else SDL's offscreen video driver),
# lets it boot to the title and checks the screenshot taken there is not blank. Called by CTest with
# ZAD (the executable), WORK (a scratch folder) and XVFB_RUN (xvfb-run's path, or empty).
if(NOT ZAD OR NOT WORK)
  message(FATAL_ERROR "WindowedTitle.cmake needs -DZAD=<zad executable> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# No sound card and no GPU needed: the dummy audio driver and SDL's software renderer. Under the
# sanitizers the leak check is off for this run only: the system's X11, Mesa and D-Bus libraries keep
# one-off allocations that read as leaks once they are unloaded. The game's own memory is checked by
# the headless boot road and the engine tests of the window, sound and input code.
set(environment SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1)
if(XVFB_RUN AND EXISTS "${XVFB_RUN}")
  set(launcher "${XVFB_RUN}" -a -s "-screen 0 1280x720x24" "${CMAKE_COMMAND}" -E env ${environment}
      --unset=WAYLAND_DISPLAY)
  set(how "under xvfb-run")
else()
  set(launcher "${CMAKE_COMMAND}" -E env ${environment} SDL_VIDEODRIVER=offscreen --unset=DISPLAY
      --unset=WAYLAND_DISPLAY)
  set(how "with SDL's offscreen driver")
endif()

# Escape skips the intro video, as a player would, so the menu is up a few seconds later.
file(WRITE "${WORK}/skip.txt" "4.50 key down escape\n4.60 key up escape\n")

function(run_window seconds name)
  execute_process(
    COMMAND ${launcher} "${ZAD}" --seconds ${seconds} --data-dir "${WORK}/data" --log "${WORK}/${name}.log"
            --script "${WORK}/skip.txt" --screenshot "${WORK}/${name}.png"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad in a window ${how} ended with ${status}\n${out}\n${err}")
  endif()
  file(READ "${WORK}/${name}.log" log)
  # The run must really have had a window, else this would only repeat the headless boot road.
  string(FIND "${log}" "No display for a window" headless)
  if(NOT headless EQUAL -1)
    message(FATAL_ERROR "zad found no window ${how}:\n${log}")
  endif()
  if(log MATCHES "\\[error\\][^\n]*")
    message(FATAL_ERROR "zad in a window logged an error: ${CMAKE_MATCH_0}")
  endif()
  if(NOT EXISTS "${WORK}/${name}.png")
    message(FATAL_ERROR "zad in a window wrote no ${name}.png\n${log}")
  endif()
  file(SIZE "${WORK}/${name}.png" size)
  set(${name}_size ${size} PARENT_SCOPE)
  set(${name}_log "${log}" PARENT_SCOPE)
endfunction()

run_window(8 title)
string(FIND "${title_log}" "Loaded 000_CinematicMenu" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The windowed game did not reach the title:\n${title_log}")
endif()
# The reset scene's picture (one flat colour) sizes what a blank frame of the window compresses to.
run_window(0.5 blank)
math(EXPR needed "${blank_size} * 3 / 2")
if(title_size LESS needed)
  message(FATAL_ERROR "The title's picture (${title_size} bytes) looks blank next to a flat frame (${blank_size} bytes)")
endif()
