# Plays the photo camera on a touch screen headless (content/demo/tools_camera_touch.txt, zad --touch)
# from the prepared slot with the camera first in the bag: the on-screen X takes a picture, the
# viewfinder brings the fixed layout with its shutter, a drag steers it onto the owl statue, the
# shutter shoots it and a tap keeps it, and the quest pays. Checks the log's milestones in order, the
# kept photo's file, and that the pictures of the viewfinder with its shutter and of the full layout
# back after it are not flat. Called by CTest with ZAD, SCRIPT, SLOT and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(CameraTouchDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 16 SCRIPT "${SCRIPT}" LOG "${WORK}/touch.log" PICTURE "${WORK}/after.png" ARGS --touch)
demo_read_log("${WORK}/touch.log" "The touch demo" log)
demo_expect_in_order("${log}" "The touch demo" "Zad has the Photo Camera in hand" "Saved photo. Index: 0"
                     "The photo shows Statue_01" "The photo quest 1 paid Rose")
file(GLOB photos "${WORK}/data/CameraCaptures/*/0__PlayerPhoto.png")
list(LENGTH photos photoCount)
if(NOT photoCount EQUAL 1)
  message(FATAL_ERROR "The touch demo should keep one photo in the data folder: ${photos}")
endif()
demo_expect_not_flat("${WORK}/after.png" 60000 "The picture after the photo")

configure_file("${SLOT}" "${WORK}/viewfinder/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 12.6 DATA "${WORK}/viewfinder" SCRIPT "${SCRIPT}" LOG "${WORK}/viewfinder.log"
         PICTURE "${WORK}/viewfinder.png" ARGS --touch)
demo_expect_not_flat("${WORK}/viewfinder.png" 60000 "The picture of the viewfinder")
