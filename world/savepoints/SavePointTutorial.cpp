/*
 * A one-time lesson plays in two steps: Activate() takes control from the hero, hides the hub's
 * pause window and bag and sends him along zadPath, and StartTutorial() runs the scripted talk as
 * a routine. The flags heroDisabled and menusHidden record what was taken, and Release() uses them
 * to give back just that, whether the talk ends by itself or the object is deactivated midway.
 * Completion is kept in the save data, which OnStart() reads to switch the object off.
 */
#include "world/savepoints/SavePointTutorial.h"
#include "engine/core/Object.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void SavePointTutorial::OnStart() {
    if (SaveData::current().isSavePointTutorialCompleted == 1) GetObject().SetActive(false);
}

void SavePointTutorial::Activate() {
    HeroBody* hero = HeroBody::Current();
    if (zadPath && hero && hero->Movement()) zadPath->SetTarget(*hero->Movement());
    SetHeroComponentsEnabled(false);
    if (HubHud* hub = HubHud::Current()) {
        hub->DeactivatePauseWindowAndBag();
        menusHidden = true;
    }
    if (zadPath) zadPath->FollowPath();
}

void SavePointTutorial::StartTutorial() {
    // A repeated call while the lesson runs is dropped, so the dialogue is not opened a second
    // time.
    if (tutorial.IsRunning()) return;
    tutorial = StartRoutine(Tutorial());
}

void SavePointTutorial::SetHeroComponentsEnabled(bool enabled) {
    HeroBody* hero = HeroBody::Current();
    if (!hero) return;
    if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(enabled);
    HeroControl::Current()->SetEnabled(enabled);
    heroDisabled = !enabled;
}

engine::Routine SavePointTutorial::Tutorial() {
    HeroBody* hero = HeroBody::Current();
    if (cameraObject) cameraObject->SetActive(true);
    if (hero) {
        hold.Hold();
        hero->OpenMirrorAnimation();
    }
    co_await engine::WaitForSeconds{1.0f};

    // The hub is looked up after every wait: a return to the title destroys it.
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->OpenNPCDialog(coronyaHeadSprite, "???", TextKey);
        co_await engine::WaitForSeconds{2.0f};
    }
    if (HubDialogue* hub = HubDialogue::Current()) {
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
    }
    if (HubDialogue* hub = HubDialogue::Current()) hub->CloseNPCDialog();
    co_await engine::WaitForSeconds{0.5f};

    if (HeroBody* current = HeroBody::Current()) current->CloseMirrorAnimation();
    co_await engine::WaitForSeconds{2.0f};

    if (cameraObject) cameraObject->SetActive(false);
    // Saved before TutorialFinished is raised, so its listeners already find the lesson recorded
    // as done.
    SaveData::current().isSavePointTutorialCompleted = 1;
    Release();
    GetObject().SetActive(false);
    TutorialFinished.Invoke();
}

// May run twice in a row: the first pass clears menusHidden, and heroDisabled too if there is a
// hero, so the second leaves those alone.
void SavePointTutorial::Release() {
    if (heroDisabled) SetHeroComponentsEnabled(true);
    hold.Release();
    if (menusHidden) {
        menusHidden = false;
        if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    }
}

void SavePointTutorial::OnDeactivate() {
    tutorial.Stop();
    Release();
}
