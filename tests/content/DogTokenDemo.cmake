# Plays the dog-token room's demo script headless: the developer jump into the room, the west maze
# solved by pressing the arrows at its junctions, the east maze after it, the caged reward lowered and
# opened and taken. Checks the milestones in the log, that the solve reached the analytics once, and
# looks at a maze in play and at the room at the end.
# Called by CTest with ZAD (the executable), SCRIPT (content/demo/dog-token.txt) and WORK.
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(DogTokenDemo.cmake ZAD SCRIPT WORK)

# The second maze, the dog on its way between the junctions.
demo_run(SECONDS 33 SCRIPT "${SCRIPT}" PICTURE "${WORK}/maze.png" SIZE 640x360 DATA "${WORK}/maze-data"
         ARGS --scene 049_Tower_DogPuzzle TIMEOUT 60)
demo_expect_not_flat("${WORK}/maze.png" 6000 "The dog's second maze")

demo_run(SECONDS 56 SCRIPT "${SCRIPT}" LOG "${WORK}/dog.log" PICTURE "${WORK}/room.png" SIZE 640x360
         ARGS --scene 049_Tower_DogPuzzle TIMEOUT 90)
demo_read_log("${WORK}/dog.log" "The demo" log)
demo_expect_in_order("${log}" "The demo" "Dog board 1 completed" "Dog board 2 completed" "Room 17: reward taken")
foreach(board 1 2)
  string(REGEX MATCHALL "Dog board ${board} completed" solves "${log}")
  list(LENGTH solves count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "Maze ${board} should be solved once, not ${count} times:\n${log}")
  endif()
endforeach()
demo_expect_not_flat("${WORK}/room.png" 6000 "The dog-token room with its reward taken")

demo_expect_one_solve("${WORK}" "The room's solve")
