# Plays the wardrobe's demo headless (content/demo/wardrobe.txt: a new game, the walk through the
# village into Zad's house, the straw hat put on at the mirror; then the yellow shirt, the sand boots
# and the blue eyes, and the hat off) and checks that the mirror's screen kept each look in Zad's
# clothing record; the pictures with the hat on, in the new clothes and after the close must not be
# flat. Called by
# CTest with ZAD (the executable), SCRIPT (the input script) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(WardrobeDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 40 SCRIPT "${SCRIPT}" LOG "${WORK}/wardrobe.log" PICTURE "${WORK}/wardrobe.png")
demo_read_log("${WORK}/wardrobe.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Loaded scene 001_Village" "Loaded scene 000_Village_ZadHouse"
                     "Zad's outfit kept: torso 0, boots 0, hat 1, glasses 0"
                     "Zad's outfit kept: torso 1, boots 1, hat 0, glasses 0")
# A flat frame compresses to a few kilobytes; the close view of the room takes several times more.
demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 30000 MOMENTS 26.4 hat 34.7 dressed 38.9 closed)
