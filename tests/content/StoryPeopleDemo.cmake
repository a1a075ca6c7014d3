# The village's scripted people played with the keyboard from the prepared slot (content/demo/
# storypeople.txt): Pistachio's walk to Hanzo's portrait, a ticket bought at the stall and the
# ticket board's window. Checks the log's milestones in order and that the pictures of Pistachio's
# bubble and of the board's window are not flat.
# Called by CTest with ZAD (the executable), SCRIPT (the run's script), SLOT (the prepared slot file)
# and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(StoryPeopleDemo.cmake ZAD SCRIPT SLOT WORK)

configure_file("${SLOT}" "${WORK}/data/saves/LV_S01.save" COPYONLY)
demo_run(SECONDS 66 SCRIPT "${SCRIPT}" LOG "${WORK}/people.log" TIMEOUT 180)
demo_read_log("${WORK}/people.log" "The village's people" log)
demo_expect_in_order("${log}" "The village's people" "Loaded scene 001_Village"
                     "Pistachio stays by Hanzo's portrait" "Pistachio's walk to the portrait is over"
                     "The shop 12 opened to sell to the hero" "Bought 1 Tower Ticket for 25 coins"
                     "The shop closed" "TicketInfoWindow")
# The ticket stall befriends nobody: no hearts come with the ticket.
string(FIND "${log}" "Received hearts" hearts)
if(NOT hearts EQUAL -1)
  message(FATAL_ERROR "The ticket stall gave hearts to nobody:\n${log}")
endif()

foreach(shot pistachio:35.5 board:64)
  string(REPLACE ":" ";" shot "${shot}")
  list(GET shot 0 name)
  list(GET shot 1 seconds)
  configure_file("${SLOT}" "${WORK}/${name}/saves/LV_S01.save" COPYONLY)
  demo_run(SECONDS ${seconds} DATA "${WORK}/${name}" SCRIPT "${SCRIPT}" PICTURE "${WORK}/${name}.png" SIZE 1280x720)
  demo_expect_not_flat("${WORK}/${name}.png" 60000 "The picture of ${name}")
endforeach()
