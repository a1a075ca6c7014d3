# Runs the title headless at a size other than the default, with and without a picture, and clicks
# the third save slot where that size lays it out: the run's layout and its pointer lines share the
# run's own pixels, so both runs open the name window. Then taps the number square's board, a scene
# camera's view, with the demo's 1920x1080 points brought to a third of that size. Called by CTest
# with ZAD, SQUARE (content/demo/number-square.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ScreenSize.cmake ZAD SQUARE WORK)

# At 640 x 360 the third slot's middle is 480 pixels from the left and 152 from the bottom.
file(WRITE "${WORK}/click.txt" "4.50 key down escape\n4.60 key up escape\n8.00 pointer 480 152\n"
                               "8.10 pointer 480 152 down\n8.20 pointer 480 152 up\n")
demo_run(SECONDS 9 SIZE 640x360 SCRIPT "${WORK}/click.txt" LOG "${WORK}/plain.log" DATA "${WORK}/plain")
demo_run(SECONDS 9 SIZE 640x360 SCRIPT "${WORK}/click.txt" LOG "${WORK}/picture.log" DATA "${WORK}/picture"
         PICTURE "${WORK}/title.png")
foreach(run plain picture)
  demo_read_log("${WORK}/${run}.log" "The ${run} run at 640x360" log)
  demo_expect_in_order("${log}" "The ${run} run at 640x360 (the click on the third slot)"
                       "Loaded 000_CinematicMenu" "IS EMPTY")
endforeach()

# The number square at 640 x 360: every pointer point of its demo divided by three.
file(STRINGS "${SQUARE}" lines)
set(scaled "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9.]+) +pointer +([0-9]+) +([0-9]+)(.*)$")
    math(EXPR x "${CMAKE_MATCH_2} / 3")
    math(EXPR y "${CMAKE_MATCH_3} / 3")
    set(line "${CMAKE_MATCH_1} pointer ${x} ${y}${CMAKE_MATCH_4}")
  endif()
  string(APPEND scaled "${line}\n")
endforeach()
file(WRITE "${WORK}/square.txt" "${scaled}")
demo_run(SECONDS 9 SIZE 640x360 SCRIPT "${WORK}/square.txt" LOG "${WORK}/square.log" DATA "${WORK}/square"
         ARGS --scene 046_Tower_StoryPicture TIMEOUT 60)
demo_read_log("${WORK}/square.log" "The number square at 640x360" square_log)
demo_expect_in_order("${square_log}" "The number square at 640x360" "Number square solved")
