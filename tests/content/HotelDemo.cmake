# Plays the village's hotel and general store headless from the village square
# (content/demo/hotel.txt): the hotel's arch beside the road, the hotel, and the store through the
# hotel's east door, then Crafty's request, his cinematic and the parrot's lesson. Called by CTest
# with ZAD (the executable), SCRIPT and WORK (a scratch folder).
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

# Crafty's request: his lines, his thanks, his cinematic back to the hotel and the parrot's lesson to
# its end, with pictures of his line and hers.
demo_run(SECONDS 60 DATA "${WORK}/lesson" SCRIPT "${SCRIPT}" LOG "${WORK}/lesson.log" PICTURE "${WORK}/lesson.png"
         TIMEOUT 150 ARGS --scene 001_Village)
demo_read_log("${WORK}/lesson.log" "The hotel lesson run" log)
demo_expect_in_order("${log}" "The hotel lesson run" "Loaded scene 006_Village_General_Store"
                     "NPC_CRAFTY_01 thanks the hero for CRAFTY_Q1_HOTEL" "Crafty: the hotel cinematic plays"
                     "Cutscene gate HotelTutorialGate enables HotelTutorial" "Loaded scene 005_Village_Hotel"
                     "Hotel tutorial: the parrot explains the hotel" "Hotel tutorial: ended")
demo_expect_none("${log}" "The hotel lesson run" "There is no Key Parrot_HotelTutorial" "There is no Key Crafty_")
demo_expect_not_flat("${WORK}/lesson.png" 30000 "The hotel after the parrot's lesson")
foreach(moment "18;crafty" "35;parrot")
  list(GET moment 0 seconds)
  list(GET moment 1 name)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${SCRIPT}" PICTURE "${WORK}/${name}.png"
           ARGS --scene 001_Village)
  demo_expect_not_flat("${WORK}/${name}.png" 30000 "The ${name}'s line at ${seconds} s")
endforeach()
