# Plays the village's hotel and general store headless from the village square
# (content/demo/hotel.txt): the hotel's arch beside the road, the hotel, and the store through the
# hotel's east door. Called by CTest with ZAD (the executable), SCRIPT and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
# The halls are floors of plain planks: their pictures compress well, hence the low weight.
demo_begin(HotelDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 5.5 DATA "${WORK}/hotel" SCRIPT "${SCRIPT}" LOG "${WORK}/hotel.log" PICTURE "${WORK}/hotel.png"
         ARGS --scene 001_Village)
demo_read_log("${WORK}/hotel.log" "The hotel run" log)
demo_expect_in_order("${log}" "The hotel run" "Loaded scene 005_Village_Hotel")
demo_expect_not_flat("${WORK}/hotel.png" 30000 "The hotel with the parrot")

demo_run(SECONDS 12 DATA "${WORK}/store" SCRIPT "${SCRIPT}" LOG "${WORK}/store.log" PICTURE "${WORK}/store.png"
         ARGS --scene 001_Village)
demo_read_log("${WORK}/store.log" "The store run" log)
demo_expect_in_order("${log}" "The store run" "Loaded scene 005_Village_Hotel" "Loaded scene 006_Village_General_Store")
demo_expect_not_flat("${WORK}/store.png" 30000 "The store with Crafty")
