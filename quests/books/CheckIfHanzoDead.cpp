/*
 * Reads the saved death flag once, shortly after the start, and switches scene objects to match.
 */
#include "quests/books/CheckIfHanzoDead.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"

void CheckIfHanzoDead::OnStart() {
    StartRoutine(Check());
}

engine::Routine CheckIfHanzoDead::Check() {
    co_await engine::WaitForSeconds{Delay};
    const bool dead = SaveData::current().HanzoIsDead != 0;
    // In this mode the living and ghost objects are not touched, and with Hanzo alive nothing
    // changes.
    if (isSpecialObjects) {
        if (dead)
            for (engine::Ref<engine::Object>& object : specialObjectsIfHanzoIsDead)
                if (object) object->SetActive(false);
        co_return;
    }
    if (engine::Object* ghost = ghostHanzo.Get()) ghost->SetActive(false);
    if (engine::Object* alive = aliveHanzo.Get()) alive->SetActive(!dead);
}
