/*
 * Shows either the star or the coin as the saved state demands, and runs the ending once the star
 * is taken. The ending holds the hero, records the progress, celebrates, then lets him go and
 * changes the scene, about four seconds in all.
 */
#include "puzzles/rooms/toucan/TucanPuzzleController.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void TucanPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (HubWorld* hub = HubWorld::Current(); hub && save) hub->SetRoomSaveIndex(save->RoomIndex);
    // Without a save controller the room counts as unsolved and shows the star.
    const bool solved = save && save->CheckPuzzleStatus();
    SetActive(Coin, solved);
    SetActive(Star, !solved);
}

void TucanPuzzleController::EndPuzzleAndTeleport() {
    // A second call during the ending is dropped; it would otherwise start the sequence again over
    // the running one.
    if (ending.IsRunning()) return;
    ending = StartRoutine(EndSequence());
}

engine::Routine TucanPuzzleController::EndSequence() {
    hold.Hold();
    // Set even when the room has no save controller, unlike the two records below.
    SaveData::current().mapSaveData.starBeachCollected = 1; // the map hides its beach star from now on
    if (SavePuzzleController* save = savePuzzleController.Get()) {
        // All progress is recorded before the first wait, so it does not depend on the celebration
        // finishing.
        save->saveItemColected();
        save->savePuzzleCompleted();
    }
    co_await engine::WaitForSeconds{2.0f};
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(FanfareSound);
    co_await engine::WaitForSeconds{2.0f};
    // Released before the scene change and outside its conditions, so the hero is free even when
    // there is no hub or scene controller to move him.
    hold.Release();
    if (HubWorld* hub = HubWorld::Current())
        if (SceneController* scenes = hub->GetSceneController())
            scenes->ChangeScene(BeachScene, ArrivalX, ArrivalY);
}
