# Plays the fishing demo headless twice, each from its prepared slot resumed from the title: with room
# in the bag the cast brings a catch into the bag and the fish journal; with the bag full the cast
# ends with nothing on the hook and nothing registered. Then the beach's script: its first bite frees
# the fish character. Pictures of the line out, of the catch coming in, of the bag and of the beach
# must not be flat. Called by CTest with ZAD (the executable), SCRIPT, BEACH (the beach's script),
# SLOT, FULL (the full-bag slot) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FishingDemo.cmake ZAD SCRIPT BEACH SLOT FULL WORK)

demo_pictures_at(SCRIPT "${SCRIPT}" SLOT "${SLOT}" LEAST 100000 MOMENTS 25 line 29 pulled 33 bag)
demo_read_log("${WORK}/bag.log" "The lake run" log)
demo_expect_in_order("${log}" "The lake run" "Loaded scene 000_Lake" "Normal Rod (LakeFishingArea)"
                     "Se pausaron sus acciones" " bites (LakeFishingArea)" " goes into the bag"
                     "FishingArea: the hero leaves the fishing spot")
# The journal's fish registry belongs to the hub; where the hub has one the catch must reach it.
if(NOT log MATCHES "no fish registry in the hub")
  demo_expect_in_order("${log}" "The lake run" " goes into the bag" " is in the fish journal")
endif()

configure_file("${FULL}" "${WORK}/full/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 33 DATA "${WORK}/full" SCRIPT "${SCRIPT}" LOG "${WORK}/full.log" PICTURE "${WORK}/full.png")
demo_expect_not_flat("${WORK}/full.png" 100000 "The full bag's picture")
demo_read_log("${WORK}/full.log" "The full-bag run" full)
demo_expect_in_order("${full}" "The full-bag run" "Normal Rod (LakeFishingArea)" "Se pausaron sus acciones"
                     "the bag is full; the hook comes back empty" "FishingArea: the hero leaves the fishing spot")
demo_expect_none("${full}" "The full-bag run" " bites (LakeFishingArea)" " goes into the bag"
                 " is in the fish journal" "Backpack is full")

configure_file("${SLOT}" "${WORK}/beach/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 36 DATA "${WORK}/beach" SCRIPT "${BEACH}" LOG "${WORK}/beach.log" PICTURE "${WORK}/beach.png")
demo_expect_not_flat("${WORK}/beach.png" 50000 "The beach's picture")
demo_read_log("${WORK}/beach.log" "The beach run" beach)
demo_expect_in_order("${beach}" "The beach run" "Loaded scene 000_Beach" "Normal Rod (BeachFishingArea)"
                     " bites (BeachFishingArea)" " goes into the bag")
# The release's track ends on its own clock, before or after the catch is in.
demo_expect_in_order("${beach}" "The beach run" " bites (BeachFishingArea)" "the fish character is free")
