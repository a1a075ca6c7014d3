# Plays the developer tools' demo script headless: the gamepad notice, then the script twice. As a development build (--dev-build): the
# developer input opens the developer window, "Chapter 3" puts the save into the third chapter's
# state and "Save to slot" writes it; the slot file holds the chapter's flags, each record once. As
# the release build it is compiled as: the same keys find no window and no overlay, and the slot
# file stays a new game's. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/devtools.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DevToolsDemo.cmake ZAD SCRIPT WORK)

# Stops unless the slot file's field holds the value (a number or a quoted text).
function(expect_field save field value)
  if(NOT save MATCHES "\"${field}\": *${value}[,\r\n }]")
    string(REGEX MATCH "\"${field}\": *[^,\r\n]*" found "${save}")
    message(FATAL_ERROR "The slot file's ${field} should be ${value}, not '${found}'")
  endif()
endfunction()

# Stops unless the text holds the pattern exactly `count` times.
function(expect_count text pattern count what)
  string(REGEX MATCHALL "${pattern}" found "${text}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${what}: ${n} times, expected ${count}")
  endif()
endfunction()

# The gamepad notice over the forest, shown by the gamepad's first press.
demo_run(SECONDS 10.9 SCRIPT "${SCRIPT}" LOG "${WORK}/pad.log" PICTURE "${WORK}/gamepad.png")
demo_expect_not_flat("${WORK}/gamepad.png" 100000 "The gamepad notice")

# The development build: the window over the forest, then the chapter put into the slot.
demo_run(SECONDS 13 SCRIPT "${SCRIPT}" LOG "${WORK}/open.log" PICTURE "${WORK}/devwindow.png" ARGS --dev-build)
demo_expect_not_flat("${WORK}/devwindow.png" 100000 "The developer window")
# The window's text fields: the item search narrowed, the guide's index being typed.
demo_run(SECONDS 24.3 SCRIPT "${SCRIPT}" LOG "${WORK}/fields.log" PICTURE "${WORK}/fields.png" ARGS --dev-build)
demo_expect_not_flat("${WORK}/fields.png" 100000 "The developer window's fields")
demo_run(SECONDS 27 SCRIPT "${SCRIPT}" LOG "${WORK}/dev.log" ARGS --dev-build)
demo_read_log("${WORK}/dev.log" "The development build" log)
demo_expect_in_order(
  "${log}" "The development build" "FPS Display must be on test builds only." "Loaded scene 000_Forest"
  "Developer window open" "DevWindowController put the save into chapter 3" "Loaded scene 000_Forest"
  "Developer window open" "DevWindowController item search \"ro\"" "DevWindowController set the guide's event index to \"07\""
  "DevWindowController saved chapter 3 to slot 1")
demo_read_slot(save)
expect_field("${save}" currentChapter 3)
expect_field("${save}" HeartsCollected 10)
expect_field("${save}" earlLeaveVillage 1)
expect_field("${save}" zadHouseUnlocked 1)
expect_field("${save}" areNewItemsOnGeneralStore 1)
expect_field("${save}" areNewItemsOnFlowersStore 1)
expect_field("${save}" CoronyaEventIndex "\"07\"")
expect_field("${save}" CoronyaMirrorEvent "\"05\"")
expect_field("${save}" isDebugData false)
# The chapter's ten floors solved, each floor's record once; the forest's fallen tree broken; the
# elevator's record (the floor of save index 23) done.
expect_count("${save}" "\"roomCompleted\": *1" 10 "Solved floor records")
expect_count("${save}" "\"roomID\": *14[,\r\n ]" 1 "Records of the first floor")
if(NOT save MATCHES "\"BlockerID\": *\"B_Forest_FallenTree\",[ \r\n]*\"IsBroken\": *1")
  message(FATAL_ERROR "The slot file's forest blocker is not broken")
endif()
if(NOT save MATCHES "\"ID\": *23,[ \r\n]*\"QuestName\": *\"[^\"]*\",[ \r\n]*\"IsItDone\": *1")
  message(FATAL_ERROR "The slot file's elevator record is not done")
endif()

# The release build: the same keys, nothing of the tools. A Debug binary is itself a development
# build, so it has no release half to play.
if(NOT RELEASE_BINARY)
  message(STATUS "A development binary: the release half is not played")
  return()
endif()
file(REMOVE_RECURSE "${WORK}/data")
demo_run(SECONDS 27 SCRIPT "${SCRIPT}" LOG "${WORK}/release.log" PICTURE "${WORK}/release.png")
demo_read_log("${WORK}/release.log" "The release build" log)
demo_expect_in_order("${log}" "The release build" "Loaded scene 000_Forest")
foreach(line "Developer window" "DevWindowController" "FPS Display" "called OnCreate")
  string(FIND "${log}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The release build ran a developer tool (\"${line}\"):\n${log}")
  endif()
endforeach()
demo_read_slot(save)
expect_field("${save}" currentChapter 1)
expect_field("${save}" HeartsCollected 0)
expect_count("${save}" "\"roomCompleted\": *1" 0 "Solved floor records in the release build")
