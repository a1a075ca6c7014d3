# Plays the tower's entrance hall headless from the hub's doorway (content/demo/tower-intro.txt): the
# guide's glass video and the glass, the hall started again with her lesson, the glass from the bag
# over the hidden eye, the torches and the door, her closing lines, her track at the open door. Called
# by CTest with ZAD (the executable), SCRIPT and WORK (a scratch folder); pictures of her first line, the eye, the door track's
# first line, the key and the end.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(TowerIntroDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 100 SCRIPT "${SCRIPT}" LOG "${WORK}/intro.log" PICTURE "${WORK}/intro.png" TIMEOUT 150
         ARGS --scene 000_Tower_Hub)
demo_read_log("${WORK}/intro.log" "The tower intro demo" log)
demo_expect_in_order("${log}" "The tower intro demo" "Loaded scene 000_Tower0" "Guide: the glass cutscene plays"
                     "Guide: the glass is Zad's; the glass tutorial is armed"
                     "Tower intro: the guide flies in for the glass" "Loaded scene 000_Tower0"
                     "Tower intro: Zad looks for the eye with the glass" "Tower intro: the eye is found"
                     "Tower intro: the door is open" "Guide: the owl-leaving track plays"
                     "Guide: the door track is over, Zad is free")
# The hall's record is its own: the first floor's lever room keeps its crown.
demo_expect_none("${log}" "The tower intro demo" "Room 14: reward taken" "There is no Key Coronya")
demo_expect_not_flat("${WORK}/intro.png" 100000 "The hall with its door open")

foreach(moment "24;line" "46;eye" "76;door" "93;key")
  list(GET moment 0 seconds)
  list(GET moment 1 name)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${SCRIPT}" PICTURE "${WORK}/${name}.png"
           TIMEOUT 100 ARGS --scene 000_Tower_Hub)
  demo_expect_not_flat("${WORK}/${name}.png" 60000 "The hall at ${seconds} s") # a close-up at 46 s
endforeach()
