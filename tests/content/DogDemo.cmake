# Plays the dog's demo input script headless (a new game, the walk into the village, the dog met
# on its stroll, its request for wood that the hero cannot meet, the give-item window closed by the
# player, the quest left open, the hero let go) and checks the log's milestones in
# order and that the talk left no blocker key on the hero. Called by CTest with ZAD (the
# executable), SCRIPT (content/demo/dog.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DogDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 40 SCRIPT "${SCRIPT}" LOG "${WORK}/dog.log")
demo_read_log("${WORK}/dog.log" "The demo" log)
demo_expect_none("${log}" "The demo" "AGENT IS NOT ON NAVMESH" "There is no configuration for NPC: NPC_DOG_01"
                 "has no conversation for ideology")

# The milestones, in this order: the game started, the village reached, the dog at its morning spot
# on the square, the talk, the empty hand-over, the quest cancelled, and the hero let go with no key
# left held.
demo_expect_in_order(
  "${log}" "The demo" "SAVE DATA INDEX: 1" "Loaded scene 000_Forest" "Loaded scene 001_Village"
  "NPC_DOG_01 takes its place: Idle" "NPC_DOG_01 talks with the hero"
  "Quest - DOG_Q1 - start showing Give Items Window" "Quest - DOG_Q1 - areAllGiveableItemsSelected? False"
  "Quest - DOG_Q1 - start running OnCancelledActions" "Quest - DOG_Q1 - finished running OnCancelledActions"
  "NPC_DOG_01 let the hero go; keys still held: none")
