/*
 * Sets two object lists to opposite states from the saved lakes flag on every activation. At the
 * village bridge it also plays a camera look, once per save, which is marked as seen only after it
 * has run to its end.
 */
#include "quests/lakes/CheckIfLakesActivated.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "quests/lakes/LakesRules.h"

void CheckIfLakesActivated::OnActivate() {
    CheckIfLakesUnlocked();
}

void CheckIfLakesActivated::OnDeactivate() {
    if (!highlight.IsRunning()) return;
    // Cut short: the look is not counted as seen, and the hero goes free.
    highlight.Stop();
    if (engine::Object* camera = highlightCam.Get()) camera->SetActive(false);
    hold.Release();
}

void CheckIfLakesActivated::CheckIfLakesUnlocked() {
    const bool open = LakesRules::AreLakesUnlocked();
    LakesRules::SetShown(objsToEnable, open);
    LakesRules::SetShown(objsToDisable, !open);
    // The running check matters because UnlockLakes can call this again before the look is marked
    // as seen, and a second start would overlap the first.
    if (open && isVillageBridge && SaveData::current().villageLakeAlreadyHighlighted == 0 &&
        !highlight.IsRunning())
        highlight = StartRoutine(Highlight());
}

void CheckIfLakesActivated::UnlockLakes() {
    // The flag is written first because the check below reads it back.
    SaveData::current().areLakesUnlocked = 1;
    CheckIfLakesUnlocked();
}

engine::Routine CheckIfLakesActivated::Highlight() {
    co_await engine::WaitForSeconds{1.2f};
    hold.Hold();
    if (engine::Object* camera = highlightCam.Get()) camera->SetActive(true);
    co_await engine::WaitForSeconds{4.0f};
    if (engine::Object* camera = highlightCam.Get()) camera->SetActive(false);
    co_await engine::WaitForSeconds{1.2f};
    SaveData::current().villageLakeAlreadyHighlighted = 1;
    hold.Release();
}
