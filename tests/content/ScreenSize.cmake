# Runs the title headless at a size other than the default, with and without a picture, and clicks
# the third save slot where that size lays it out: the run's layout and its pointer lines share the
# run's own pixels, so both runs open the name window. Called by CTest with ZAD and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ScreenSize.cmake ZAD WORK)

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
