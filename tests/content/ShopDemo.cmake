# Plays the pig's demo input script headless (a new game, the walk into the village, a purse picked
# up, an apple and the straw hat bought at the stall, the apple sold back at the crate, 80 coins put
# in the bank) and checks the log's milestones in order, that the closing of the bank earned the
# pig's heart and that no window left a key held; pictures of the shop, the buyer window and the
# bank's wheels must not be flat. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/shop.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ShopDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 56 SCRIPT "${SCRIPT}" LOG "${WORK}/shop.log" PICTURE "${WORK}/shop.png")
demo_read_log("${WORK}/shop.log" "The demo" log)
demo_expect_none("${log}" "The demo" "Backpack is full" "No hay items" "nothing was charged")

demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 001_Village" "The shop 6 opened to sell to the hero"
  "Bought 1 Apple for 5 coins" "Unlock New Clothing" "Bought 1 Straw Hat for 20 coins" "The shop closed"
  "The shop 6 opened to buy from the hero" "Sold 1 Apple for 2 coins" "The shop closed"
  "The bank opened with 0 coins" "Deposited 80 coins; the bank holds 80" "The bank closed"
  "NPC_PIG_01 is now a friend of 1 hearts")
# The hat was a one-off: after it the stall offered the next entry, not the hat again.
string(FIND "${log}" "Bought 1 Straw Hat" first)
string(FIND "${log}" "Bought 1 Straw Hat" last REVERSE)
if(NOT first EQUAL last)
  message(FATAL_ERROR "The straw hat was sold twice:\n${log}")
endif()

# A flat frame compresses to a few kilobytes; the village behind a window takes far more.
demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 100000 MOMENTS 30.6 bought 37.6 buyer 50.2 deposit)
