# Plays the bag's world road headless (content/demo/bag.txt) and checks that the purse capped at 999,
# that the berries went in the basket and the apples left on the ground vanished a minute later,
# that the one-time pickups taken on the way are marked taken in the slot file and that the resumed
# slot keeps them; pictures of the new item's card, of the open bag and of the apples on the ground must not be flat.
# Called by CTest with ZAD (the executable), SCRIPT and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(BagDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 110 SCRIPT "${SCRIPT}" LOG "${WORK}/bag.log" PICTURE "${WORK}/bag.png")
demo_read_log("${WORK}/bag.log" "The demo" log)
demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 000_Forest" "The Apple left here is gone." "SaveData.current null"
  "Loaded 000_CinematicMenu" "Resumed at save point 0")

demo_read_slot(save)
# 990 and then 50 more: the purse stops at 999.
if(NOT save MATCHES "\"PlayerCoins\": *999[,\r\n]")
  string(REGEX MATCH "\"PlayerCoins\": *[0-9]+" coins "${save}")
  message(FATAL_ERROR "The purse should hold 999 coins, the slot file says ${coins}")
endif()
foreach(key ForestCoins ForestBasketCoins ForestApples)
  if(NOT save MATCHES "\"ItemID\": *\"${key}\",[ \r\n]*\"itemPickedStatus\": *1")
    message(FATAL_ERROR "The slot file does not mark the one-time pickup ${key} as taken:\n${save}")
  endif()
endforeach()
# Nothing is left in the bag: the berries were thrown away, the apples left on the ground.
if(NOT save MATCHES "\"Inventoryitems\": *\\[\\]")
  string(REGEX MATCH "\"Inventoryitems\": *\\[[^]]*\\]" bag "${save}")
  message(FATAL_ERROR "The bag should be empty at the save: ${bag}")
endif()

# The card of the first new item (the berries), the open bag with the apples' drop option, and the
# apples on the ground after it closed.
# A flat frame compresses to a few kilobytes; the forest with the bag over it takes far more.
demo_pictures_at(SCRIPT "${SCRIPT}" LEAST 100000 MOMENTS 15.0 newitem 20.9 open 22.5 dropped)
