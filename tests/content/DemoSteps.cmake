# The steps every headless demo check takes: run zad, read its log, follow its lines in order, read the
# slot file and weigh a picture. Included by the demo scripts; they all run with ZAD and WORK set.

# Stops with a usage line unless every named variable is set, then empties the scratch folder.
function(demo_begin script)
  foreach(variable IN LISTS ARGN)
    if(NOT ${variable})
      list(TRANSFORM ARGN PREPEND "-D")
      string(REPLACE ";" " " needed "${ARGN}")
      message(FATAL_ERROR "${script} needs ${needed}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
endfunction()

# Runs zad headless for SECONDS and stops unless it ends with 0. DATA defaults to WORK/data; SCRIPT,
# LOG, PICTURE and SIZE pass on when given, ARGS go in as they stand. A new game starts past its
# opening unless OPENING is given.
function(demo_run)
  cmake_parse_arguments(PARSE_ARGV 0 run "OPENING" "SECONDS;DATA;SCRIPT;LOG;PICTURE;SIZE;TIMEOUT" "ARGS")
  if(NOT run_DATA)
    set(run_DATA "${WORK}/data")
  endif()
  if(NOT run_TIMEOUT)
    set(run_TIMEOUT 120)
  endif()
  set(command "${ZAD}" --headless)
  if(NOT run_OPENING)
    list(APPEND command --past-opening)
  endif()
  if(run_SIZE)
    list(APPEND command --size ${run_SIZE})
  endif()
  list(APPEND command --seconds ${run_SECONDS} --data-dir "${run_DATA}" ${run_ARGS})
  if(run_SCRIPT)
    list(APPEND command --script "${run_SCRIPT}")
  endif()
  if(run_LOG)
    list(APPEND command --log "${run_LOG}")
  endif()
  if(run_PICTURE)
    list(APPEND command --screenshot "${run_PICTURE}")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT ${run_TIMEOUT})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zad --seconds ${run_SECONDS} ended with ${status}\n${out}\n${err}")
  endif()
endfunction()

# Reads a run's log into RESULT; stops on an "[error]" line or a script line the game skipped.
function(demo_read_log file who result)
  file(READ "${file}" text)
  if(text MATCHES "\\[error\\][^\n]*")
    message(FATAL_ERROR "${who} logged an error: ${CMAKE_MATCH_0}\n${text}")
  endif()
  if(text MATCHES "Input script[^\n]*line skipped")
    message(FATAL_ERROR "The demo script has a line the game cannot read: ${CMAKE_MATCH_0}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Stops unless the log holds the remaining arguments, each after the one before.
function(demo_expect_in_order text who)
  set(from 0)
  foreach(line IN LISTS ARGN)
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${who} did not log \"${line}\" where expected:\n${text}")
    endif()
    math(EXPR from "${from} + ${at} + 1")
  endforeach()
endfunction()

# Reads the first slot's file under WORK/data into RESULT; stops when there is none.
function(demo_read_slot result)
  set(slot "${WORK}/data/saves/LV_S01.save")
  if(NOT EXISTS "${slot}")
    message(FATAL_ERROR "No slot file at ${slot}")
  endif()
  file(READ "${slot}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Sets RESULT to the size of a picture zad wrote; stops when it wrote none.
function(demo_picture_bytes picture result)
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "zad wrote no picture at ${picture}")
  endif()
  file(SIZE "${picture}" bytes)
  set(${result} ${bytes} PARENT_SCOPE)
endfunction()

# A flat frame compresses to little: stops when the picture takes fewer than LEAST bytes, with WHAT
# naming it.
function(demo_expect_not_flat picture least what)
  demo_picture_bytes("${picture}" bytes)
  if(bytes LESS least)
    message(FATAL_ERROR "${what} looks flat: ${bytes} bytes, under ${least} (${picture})")
  endif()
endfunction()

# The puzzle solves the run sent to the analytics, in order, into RESULT; stops when none were
# written.
function(demo_read_solves work result)
  set(events "${work}/data/analytics.jsonl")
  if(NOT EXISTS "${events}")
    message(FATAL_ERROR "No analytics were written at ${events}")
  endif()
  file(READ "${events}" sent)
  string(REGEX MATCHALL "custom_solvePuzzle[0-9]+" solved "${sent}")
  set(${result} "${solved}" PARENT_SCOPE)
  set(${result}_sent "${sent}" PARENT_SCOPE)
endfunction()

# Stops unless the run sent exactly one puzzle solve; WHAT names whose solve it is.
function(demo_expect_one_solve work what)
  demo_read_solves("${work}" solved)
  list(LENGTH solved count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${what} should be sent once:\n${solved_sent}")
  endif()
endfunction()

# Stops when TEXT holds any of the lines after WHO, which names the run in the message.
function(demo_expect_none text who)
  foreach(wrong ${ARGN})
    string(FIND "${text}" "${wrong}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${who} logged \"${wrong}\":\n${text}")
    endif()
  endforeach()
endfunction()

# One run of SCRIPT to each moment of MOMENTS (pairs of seconds and a name), each from a data folder
# of that name holding a copy of SLOT as the first save when SLOT is given, its log and picture
# named after it; stops when a picture takes fewer than LEAST bytes.
function(demo_pictures_at)
  cmake_parse_arguments(PARSE_ARGV 0 at "" "SCRIPT;SLOT;LEAST" "MOMENTS")
  list(LENGTH at_MOMENTS count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET at_MOMENTS ${i} seconds)
    list(GET at_MOMENTS ${j} name)
    if(at_SLOT)
      configure_file("${at_SLOT}" "${WORK}/${name}/saves/LV_S01.save" COPYONLY)
    endif()
    demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${at_SCRIPT}" LOG "${WORK}/${name}.log"
             PICTURE "${WORK}/${name}.png")
    demo_expect_not_flat("${WORK}/${name}.png" ${at_LEAST} "The picture at ${seconds} s")
  endforeach()
endfunction()

