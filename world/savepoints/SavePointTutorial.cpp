#include "world/savepoints/SavePointTutorial.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void SavePointTutorial::OnStart() {
    if (SaveData::current().isSavePointTutorialCompleted == 1) GetObject().SetActive(false);
}

void SavePointTutorial::Activate() {
    PlayerController* hero = PlayerController::Instance();
    if (zadPath && hero && hero->Movement()) zadPath->SetTarget(*hero->Movement());
    SetHeroComponentsEnabled(false);
    if (GameController* hub = GameController::Instance()) {
        hub->DeactivatePauseWindowAndBag();
        menusHidden = true;
    }
    if (zadPath) zadPath->FollowPath();
}

void SavePointTutorial::StartTutorial() {
    if (tutorial.IsRunning()) return;
    tutorial = StartRoutine(Tutorial());
}

void SavePointTutorial::SetHeroComponentsEnabled(bool enabled) {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    if (PlayerInteraction* interaction = hero->Interaction()) interaction->SetEnabled(enabled);
    hero->SetEnabled(enabled);
    heroDisabled = !enabled;
}

engine::Routine SavePointTutorial::Tutorial() {
    PlayerController* hero = PlayerController::Instance();
    if (cameraObject) cameraObject->SetActive(true);
    if (hero) {
        hold.Hold(hero);
        hero->OpenMirrorAnimation();
    }
    co_await engine::WaitForSeconds{1.0f};

    // The hub is looked up after every wait: a return to the title destroys it.
    if (GameController* hub = GameController::Instance()) {
        hub->OpenNPCDialog(coronyaHeadSprite, "???", TextKey);
        co_await engine::WaitForSeconds{2.0f};
    }
    if (GameController* hub = GameController::Instance()) {
        hub->NPCDialogShowNextArrow();
        co_await hub->WaitForInputAndCheckDialogue();
    }
    if (GameController* hub = GameController::Instance()) hub->CloseNPCDialog();
    co_await engine::WaitForSeconds{0.5f};

    if (PlayerController* current = PlayerController::Instance()) current->CloseMirrorAnimation();
    co_await engine::WaitForSeconds{2.0f};

    if (cameraObject) cameraObject->SetActive(false);
    SaveData::current().isSavePointTutorialCompleted = 1;
    Release();
    GetObject().SetActive(false);
    TutorialFinished.Invoke();
}

void SavePointTutorial::Release() {
    if (heroDisabled) SetHeroComponentsEnabled(true);
    hold.Release();
    if (menusHidden) {
        menusHidden = false;
        if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
    }
}

void SavePointTutorial::OnDeactivate() {
    tutorial.Stop();
    Release();
}
