# Plays the garden's demo input script headless (a new game, the walk to the village's plot, the
# dog's lesson with each tool handed over and used, the plant grown at once and cut into the bag; a
# second plant dug, sown and watered, left to grow while Zad is in his house, and cut when he is
# back) and checks the log's milestones in order. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/garden.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(GardenDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 368 SCRIPT "${SCRIPT}" LOG "${WORK}/garden.log" SIZE 1280x720 PICTURE "${WORK}/garden.png")
demo_read_log("${WORK}/garden.log" "The demo" log)
demo_expect_none("${log}" "The demo" "saved plant names garden spot")

# The lesson, the first cut, the second plant counted in the house up to its full five hours, and
# rebuilt grown on the plot.
demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 001_Village" "GardeningTutorial" "The dog hands Zad the Shovel"
  "Use Shovel: True" "The dog hands Zad the Sunflower Seeds" "Type en int:1" "The dog hands Zad the Watering Can"
  "Hours Passsed: 1 , Hours Reamining: 5" "Tutorial ended" "Zad cut the plant of spot 1" "Item changed a Shovel"
  "Item changed a Sunflower Seeds" "Item changed a Watering Can" "Hours Passsed: 1 , Hours Reamining: 5"
  "Loaded scene 000_Village_ZadHouse" "Hours Passsed: 5 , Hours Reamining: 5" "Loaded scene 001_Village"
  "Plant of spot 1, hours passed 5" "Zad cut the plant of spot 1")
