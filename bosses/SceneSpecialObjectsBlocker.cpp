/*
 * Waits briefly after the start, then withdraws the hero's permission, and gives it back on
 * deactivation.
 */
#include "bosses/SceneSpecialObjectsBlocker.h"
#include "foundation/faces/HeroControl.h"

void SceneSpecialObjectsBlocker::OnStart() {
    pending = StartRoutine(BlockLater());
}

engine::Routine SceneSpecialObjectsBlocker::BlockLater() {
    co_await engine::WaitForSeconds{DelaySeconds};
    if (HeroControl* hero = HeroControl::Current()) hero->SetCanOpenSpecialObjects(false);
}

void SceneSpecialObjectsBlocker::OnDeactivate() {
    // Stopped first, or a delayed block could land after the permission is returned.
    pending.Stop();
    if (HeroControl* hero = HeroControl::Current()) hero->SetCanOpenSpecialObjects(true);
}
