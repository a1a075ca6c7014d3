# Plays the wardrobe's demo headless (content/demo/wardrobe.txt: a new game, the walk through the
# village into Zad's house, the straw hat put on at the mirror; then the yellow shirt, the sand boots
# and the blue eyes, and the hat off) and checks that the mirror's screen kept each look in Zad's
# clothing record; the pictures with the hat on, in the new clothes and after the close must not be
# flat. Called by CTest with ZAD (the executable), SCRIPT and COMPANION (the two input scripts), SLOT
# (the companion's prepared slot) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(WardrobeDemo.cmake ZAD SCRIPT COMPANION SLOT WORK)

demo_run(SECONDS 40 SCRIPT "${SCRIPT}" LOG "${WORK}/wardrobe.log" PICTURE "${WORK}/wardrobe.png")
demo_read_log("${WORK}/wardrobe.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Loaded scene 001_Village" "Loaded scene 000_Village_ZadHouse"
                     "Zad's outfit kept: torso 0, boots 0, hat 1, glasses 0"
                     "Zad's outfit kept: torso 1, boots 1, hat 0, glasses 0")
# A flat frame compresses to a few kilobytes; the close view of the room takes several times more.
demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 30000 MOMENTS 26.4 hat 34.7 dressed 38.9 closed)

# Then from the prepared slot (content/demo/wardrobe-companion.txt): Mochi the cat, out with Zad,
# steps into the house at the mirror; the mouse switches to her and a tap puts on her red shirt (seen
# on her at once); the mouse switches back, a tap gives Zad the blue eyes, and the pad takes his
# straw hat off and closes.
configure_file("${SLOT}" "${WORK}/companion/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 32 DATA "${WORK}/companion" SCRIPT "${COMPANION}" LOG "${WORK}/companion.log"
         PICTURE "${WORK}/companion.png")
demo_read_log("${WORK}/companion.log" "The companion's demo" log)
demo_expect_in_order("${log}" "The companion's demo" "Companion 1 walks in 001_Village"
                     "Loaded scene 000_Village_ZadHouse"
                     "Zad's outfit kept: torso 0, boots 0, hat 0, glasses 0; the companion's: torso 1, glasses 0")
demo_pictures_at(SCRIPT "${COMPANION}" SLOT "${SLOT}" LEAST 30000 MOMENTS 24.7 companion 27.0 eyes)
