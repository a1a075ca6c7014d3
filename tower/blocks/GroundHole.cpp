/*
 * Switches the hole's look between two named configurations and, once it is filled, deactivates
 * its jump colliders; references that give no object are skipped.
 */
#include "tower/blocks/GroundHole.h"
#include "engine/core/Object.h"
#include "foundation/ui/Configurator.h"

void GroundHole::PlayerIn() {
    if (Configurator* looks = holeConfigurator.Get()) looks->SelectConfiguration(Inside);
}

void GroundHole::PlayerOut() {
    if (Configurator* looks = holeConfigurator.Get()) looks->SelectConfiguration(Outside);
}

void GroundHole::HoleFilled() {
    for (const engine::Ref<engine::Object>& jump : jumpColliders)
        if (engine::Object* collider = jump.Get()) collider->SetActive(false);
}
