/*
 * Waits a moment after the scene starts, then sets the companion's visibility from isRestricted,
 * provided the save says one is out with the hero.
 */
#include "npc/camp/CompanionSceneRestriction.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"

void CompanionSceneRestriction::OnStart() {
    StartRoutine(Apply());
}

engine::Routine CompanionSceneRestriction::Apply() {
    co_await engine::WaitForSeconds{Delay};
    // Without a companion out, the follower object is left as it is, so an unrestricted scene does
    // not show it by mistake.
    if (SaveData::current().isCompanionFollowingPlayer != 1) co_return;
    HubWorld* hub = HubWorld::Current();
    engine::Object* follower = hub ? hub->GetNPCFollowerObject() : nullptr;
    if (!follower) co_return;
    follower->SetActive(!isRestricted);
    if (debug)
        engine::Log::Info(isRestricted ? "<color=green>Succesfully turn off companion.</color>"
                                       : "<color=green>Succesfully turn on companion.</color>",
                          &GetObject());
}
