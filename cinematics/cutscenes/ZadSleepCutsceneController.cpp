/*
 * Hands the game back to the player when the sleeping track ends, restoring the interface, music,
 * hero position and controls before swapping the two track objects. Each part is looked up
 * separately, so a missing one does not keep the others from coming back.
 */
#include "cinematics/cutscenes/ZadSleepCutsceneController.h"
#include "engine/core/Object.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "player/HeroHold.h"
#include "quests/triggers/ActivateOnStartCondition.h"

namespace {
constexpr engine::Vector3 TreePlace{1.44f, -26.6f, 0.0f};
}

void ZadSleepCutsceneController::EndCinematic() {
    if (HubHud* hud = HubHud::Current()) {
        hud->ActivatePauseWindowAndBag();
        for (engine::Object* canvas : {hud->GetMainCanves(), hud->GetJoystickCanvas()})
            if (canvas) canvas->SetActive(true);
    }
    if (HubWorld* hub = HubWorld::Current())
        if (MusicController* music = hub->GetMusicController()) music->PlayMusic("wind");
    if (HeroBody* hero = HeroBody::Current()) hero->GetTransform().SetPosition(TreePlace);
    if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
    // The start-up switch handed its hold over to this cutscene; here it is let go.
    HeroHold startHold{ActivateOnStartCondition::IntroKey};
    // startHold is a new object that only shares the key, so it has to claim the existing hold
    // before Release can drop it.
    startHold.TakeOver();
    startHold.Release();
    if (engine::Object* seated = seatedTrack.Get()) seated->SetActive(true);
    if (engine::Object* root = cutsceneRoot.Get()) root->SetActive(false);
}
