# Plays the tower's last floor headless from its demo script: the developer jump into the laser
# chamber, its board, the rune chamber's lock and the bird chamber's board each opening the way on,
# the bird chamber's mirror into the torch hall, the bowls lit in the order the fireflies begin, the mirror into the clone hall, Zad and his
# clone on the two plates, the stage door and the floor's reward in the alcove beyond it. Checks the
# steps in order, that the last floor stayed the current one (the reward is the floor's) and that
# the last picture is not flat. Called by CTest with ZAD (the executable), SCRIPT
# (content/demo/finalstage.txt) and WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/DemoSteps.cmake)
demo_begin(FinalStageDemo.cmake ZAD SCRIPT WORK)

demo_run(SECONDS 87 SCRIPT "${SCRIPT}" LOG "${WORK}/finalstage.log" PICTURE "${WORK}/taken.png" TIMEOUT 180
         ARGS --scene 054_Tower_FinalStage)
demo_read_log("${WORK}/finalstage.log" "The demo" log)
demo_expect_in_order("${log}" "The demo"
                     "Torch order room: the fireflies fly to bowl"
                     "Laser room: both beams reach their goals"
                     "Laser room: the beam shows the way on"
                     "Teleport to (-80"
                     "Puzzle Completed"
                     "Rune room: the beam shows the way on"
                     "Teleport to (-40"
                     "Bird room: the bird is home"
                     "Bird room: the mirror stands open"
                     "Teleport to (0.0"
                     "Torch order room: the bowls burn in their order"
                     "Torch order room: the mirror stands open"
                     "Teleport to (37"
                     "Clone room: both eyes see, the door opens"
                     "Final stage: the alcove beyond the stage door"
                     "Room 45: reward shown (item)"
                     "Room 45: reward taken")
if(log MATCHES "No es right combination")
  message(FATAL_ERROR "The demo lit a bowl out of its order:\n${log}")
endif()
demo_expect_not_flat("${WORK}/taken.png" 50000 "The clone hall after the reward is taken")
