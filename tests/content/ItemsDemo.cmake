# Plays the bag's demo script headless (a new game; the pickaxe, the rock, the fruit tree, the axe and
# the square's berry bush; the save at the forest's stone; the pause menu back to the title; the slot
# resumed) and checks that the slot file holds the bag as it was gathered and that the bag rebuilt
# after the resume holds the same stacks. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/items.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(ItemsDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 74 SCRIPT "${SCRIPT}" LOG "${WORK}/items.log")
demo_read_log("${WORK}/items.log" "The demo" log)
if(log MATCHES "No se añadio el item por espacio")
  message(FATAL_ERROR "The bag refused an item on the way:\n${log}")
endif()

# The milestones, in this order: the forest, the square and back, the return to the title through
# the reset scene, the resume, the bag rebuilt from the save, and the hero at his stone.
demo_expect_in_order(
  "${log}" "The demo" "Loaded scene 000_Forest" "Loaded scene 000_Stage" "Loaded scene 000_Forest"
  "SaveData.current null" "Loaded 000_CinematicMenu" "SAVE DATA INDEX: 1" "The bag holds" "Resumed at save point 0")

# The slot file's bag records: IDItem is the item's id minus 1.
demo_read_slot(save)
string(REGEX MATCH "\"Inventoryitems\": *\\[[^]]*\\]" bagList "${save}")
if(NOT bagList)
  message(FATAL_ERROR "The slot file has no bag list:\n${save}")
endif()
string(REGEX MATCHALL "\"IDItem\": *[0-9]+,[ \r\n]*\"quantity\": *[0-9]+" records "${bagList}")
set(saved "")
foreach(record ${records})
  string(REGEX MATCH "\"IDItem\": *([0-9]+),[ \r\n]*\"quantity\": *([0-9]+)" parts "${record}")
  set(saved_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  list(APPEND saved ${CMAKE_MATCH_1})
endforeach()
list(LENGTH saved savedCount)

# What the road gathers: the pickaxe (127), six stones (128) from the whole rock, the axe (110), the
# bush's three berries (40) and at least one piece of wood (111) from the fruit tree.
foreach(expected "126;1" "127;6" "109;1" "39;3")
  list(GET expected 0 id)
  list(GET expected 1 quantity)
  if(NOT DEFINED saved_${id} OR NOT saved_${id} EQUAL quantity)
    message(FATAL_ERROR "The slot file's bag has IDItem ${id} x '${saved_${id}}', expected x${quantity}:\n${bagList}")
  endif()
endforeach()
if(NOT DEFINED saved_110 OR saved_110 LESS 1)
  message(FATAL_ERROR "The slot file's bag has no wood (IDItem 110):\n${bagList}")
endif()
if(NOT savedCount EQUAL 5)
  message(FATAL_ERROR "The slot file's bag has ${savedCount} records, expected 5 (one per item):\n${bagList}")
endif()
# The mirror the hero is given is a key item: a flag, never a stack.
if(NOT save MATCHES "\"isMirrorOnBag\": *1" OR DEFINED saved_520)
  message(FATAL_ERROR "The mirror should be a save flag and not a bag record:\n${bagList}")
endif()

# The bag rebuilt after the resume holds exactly what the slot file saved.
string(REGEX MATCH "The bag holds ([0-9]+) stacks from ([0-9]+) saved records: ([^\n]*)" rebuilt "${log}")
if(NOT rebuilt)
  message(FATAL_ERROR "The resume did not say what the bag holds:\n${log}")
endif()
set(stacks ${CMAKE_MATCH_1})
set(held "${CMAKE_MATCH_3}")
if(NOT stacks EQUAL savedCount)
  message(FATAL_ERROR "The rebuilt bag holds ${stacks} stacks, the slot file ${savedCount}: ${held}")
endif()
foreach(id ${saved})
  string(FIND "${held}" "x${saved_${id}} (IDItem ${id})" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The rebuilt bag lacks IDItem ${id} x${saved_${id}}: ${held}")
  endif()
endforeach()
