# Plays the chapter scenes a player walks into, headless. From the forest's developer jump
# (content/demo/crypt.txt): the crypt's look, the camera on it, the bear and the raccoon out, the
# bear's lines, the walk in and the fraternity's hall. From the lake's (content/demo/lake-library.txt):
# the library's door on the shore and the reading room. Checks the log's milestones in order and
# that the pictures are not flat.
# Called by CTest with ZAD (the executable), CRYPT and LIBRARY (the scripts) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ChapterScenesDemo.cmake ZAD CRYPT LIBRARY WORK)

demo_run(SECONDS 30 SCRIPT "${CRYPT}" DATA "${WORK}/crypt" LOG "${WORK}/crypt.log" PICTURE "${WORK}/hall.png"
         ARGS --scene 000_Forest)
demo_read_log("${WORK}/crypt.log" "The crypt run" crypt)
demo_expect_in_order("${crypt}" "The crypt run" "The crypt's cutscene starts; the fraternity is discovered"
                     "The crypt's cutscene ends; into the fraternity" "Loaded scene 004_Forest_Fraternity")
demo_expect_not_flat("${WORK}/hall.png" 30000 "The fraternity's hall")
demo_run(SECONDS 6.5 SCRIPT "${CRYPT}" DATA "${WORK}/crypt-camera" PICTURE "${WORK}/crypt-camera.png"
         ARGS --scene 000_Forest)
demo_expect_not_flat("${WORK}/crypt-camera.png" 60000 "The bear and the raccoon at the crypt")
demo_run(SECONDS 9 SCRIPT "${CRYPT}" DATA "${WORK}/crypt-line" PICTURE "${WORK}/crypt-line.png"
         ARGS --scene 000_Forest)
demo_expect_not_flat("${WORK}/crypt-line.png" 60000 "The bear's first line")

demo_run(SECONDS 9 SCRIPT "${LIBRARY}" DATA "${WORK}/library" LOG "${WORK}/library.log"
         PICTURE "${WORK}/library.png" ARGS --scene 000_Lake)
demo_read_log("${WORK}/library.log" "The library run" library)
demo_expect_in_order("${library}" "The library run" "Loaded scene 000_Lake_Library")
demo_expect_not_flat("${WORK}/library.png" 30000 "The lake's library")
demo_run(SECONDS 5 SCRIPT "${LIBRARY}" DATA "${WORK}/shore" PICTURE "${WORK}/shore.png" ARGS --scene 000_Lake)
demo_expect_not_flat("${WORK}/shore.png" 60000 "The library's door on the lake's shore")
