/*
 * Asks the figure's controller for the sad animation during the charge, then resets its animator
 * and has it give thanks; a missing controller is skipped.
 */
#include "bosses/minifight/CloneWheelClone.h"
#include "npc/older/NPCController.h"

void CloneWheelClone::Attack(float chargeTime) {
    charge = StartRoutine(Charge(chargeTime));
}

engine::Routine CloneWheelClone::Charge(float chargeTime) {
    if (NPCController* npc = Controller()) npc->SadAnimation(chargeTime);
    co_await engine::WaitForSeconds{chargeTime};
    if (NPCController* npc = Controller()) {
        npc->ResetAnimatorValues();
        npc->GiveThanks();
    }
}
