/*
 * Runs the chambers of the bat room from checks called from outside, each reading a pair of
 * receivers. A chamber's first success either starts a timed door view, which freezes the hero and
 * moves the highlight camera, or, in the third, saves the room and shows the reward. Door views
 * may overlap, so they share one counter that decides when the camera goes and the hero walks
 * again.
 */
#include "puzzles/rooms/bat/BatPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "puzzles/rooms/bat/SoundReceiver.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

namespace {

// An unset receiver reads as dark, so its chamber cannot complete.
bool Lit(const engine::Ref<SoundReceiver>& receiver) {
    const SoundReceiver* r = receiver.Get();
    return r && r->isActivated;
}

} // namespace

void BatPuzzleController::OnStart() {
    StartRoutine(TakeHero());
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save || !save->CheckPuzzleStatus() || save->CheckItemStatus()) return;
    engine::Log::Info("Puzzle Completed");
    // A restored room opens its doors directly, without DoorSequence, so there is no camera view
    // and no freeze.
    if (Door* door = doorFistRoom.Get()) door->Open();
    if (Door* door = doorSecondRoom.Get()) door->Open();
    TowerRoomStart::Show(item, true);
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

engine::Routine BatPuzzleController::TakeHero() {
    // Until this wait is over player is empty, and a door view starting earlier skips the freeze.
    co_await engine::WaitForSeconds{TakeHeroSeconds};
    HubWorld* hub = HubWorld::Current();
    HeroBody* hero = HeroBody::Of(hub && hub->SharedGameData() ? hub->GetGameData()->Player() : nullptr);
    player = hero ? &hero->GetObject() : nullptr;
}

void BatPuzzleController::CheckFirstRoomCompleted() {
    CheckRoom(isFirstRoomCompleted, leftReceiverFirstRoom, rightReceiverFirstRoom, doorFistRoom);
}

void BatPuzzleController::CheckSecondRoomCompleted() {
    CheckRoom(isSecondRoomCompleted, leftReceiverSecondRoom, rightReceiverSecondRoom, doorSecondRoom);
}

void BatPuzzleController::CheckRoom(BatEcho::Chamber& chamber, const engine::Ref<SoundReceiver>& left,
                                    const engine::Ref<SoundReceiver>& right, const engine::Ref<Door>& door) {
    // Check answers true once per chamber, so later calls with both receivers lit start no second
    // view.
    if (!chamber.Check(Lit(left), Lit(right))) return;
    engine::Log::Info(std::string("Bat room: the ") +
                      (&chamber == &isFirstRoomCompleted ? "first" : "second") + " chamber's door opens");
    highlightRoutine = StartRoutine(DoorSequence(door));
}

engine::Routine BatPuzzleController::DoorSequence(engine::Ref<Door> door) {
    // Just the first of overlapping views freezes the hero. Two views take the counter from 0 to
    // 2; the first to end brings it to 1 and changes nothing, the second brings it to 0 and frees
    // him.
    if (doorViews++ == 0)
        if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr)
            hero->DisablePlayerMovement();
    if (engine::Object* view = highlightCamera.Get()) {
        const Door* d = door.Get();
        // Without a door the camera keeps its own x and y, and just its depth is set.
        const engine::Vector3 at = d ? d->GetTransform().Position() : view->transform.Position();
        view->transform.SetPosition({at.x, at.y, CameraDepth});
        view->SetActive(true);
    }
    if (Door* d = door.Get()) d->Open();
    co_await engine::WaitForSeconds{DoorViewSeconds};
    EndDoorView();
}

void BatPuzzleController::EndDoorView() {
    // A zero count means the views were already ended, so a late call cannot push the counter
    // below zero.
    if (doorViews == 0) return;
    if (--doorViews > 0) return;
    TowerRoomStart::Show(highlightCamera, false);
    if (HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr) hero->EnablePlayerMovement();
}

// A room left during a door view gives Zad his legs back.
void BatPuzzleController::OnDeactivate() {
    if (doorViews == 0) return;
    // However many views are running, the count is cut to 1 so that the single call below reaches
    // zero and does the full clean-up.
    doorViews = 1;
    EndDoorView();
}

void BatPuzzleController::CheckThirdRoomCompleted() {
    if (!isThirdRoomCompleted.Check(Lit(leftReceiverThirdRoom), Lit(rightReceiverThirdRoom))) return;
    engine::Log::Info("Bat room: the third chamber is solved");
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    const bool taken = save && save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    // The coin is the opposite of the item's shown state, so the item has to be set first.
    TowerRoomStart::Show(coin, !TowerRoomStart::IsShown(item));
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
}
