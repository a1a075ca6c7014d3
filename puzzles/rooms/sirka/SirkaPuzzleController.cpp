/*
 * Runs a room of two colour-matching halves and what follows when they are solved. OnStart wires
 * the camera zones and deals both halves; buttons then call TurnLigthOn or TurnLigthOnBig, which
 * meet in Light. SirkaHalf decides each press, and Light carries the verdict to torches and
 * buttons, starting ResetPair for a wrong pair. Finishing the small half opens the door, and
 * finishing both runs the reward. Each half has its own SirkaHalf, pair list and reset routine,
 * picked by SideOf, so a wrong pair in one does not block the other. EndPuzzleAndTeleport is a
 * separate entry that leaves the room.
 */
#include "puzzles/rooms/sirka/SirkaPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/RandomExtensions.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/sirka/SirkaButtonController.h"
#include "puzzles/rooms/sirka/SirkaTorchController.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <chrono>
#include <span>

void SirkaPuzzleController::OnStart() {
    SavePuzzleController* save = savePuzzleController.Get();
    if (HubWorld* hub = HubWorld::Current(); hub && save) hub->SetRoomSaveIndex(save->RoomIndex);
    // A reward earned on an earlier solve but not taken is put out again.
    if (save && save->CheckPuzzleStatus() && !save->CheckItemStatus()) TowerRoomStart::Show(item, true);
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    auto zone = [this](const engine::Ref<CollisionListener>& listener,
                       void (SirkaPuzzleController::*op)(engine::Collider2D&)) {
        CollisionListener* area = listener.Get();
        if (!area) return;
        zones.push_back(
            area->TriggerEnter.Subscribe([this, op](engine::Collider2D& other) { (this->*op)(other); }));
        area->SetAsTrigger(true);
    };
    // Hiding a camera depends on entering its own second zone, not on leaving the first.
    zone(camOneActiveListener, &SirkaPuzzleController::ActivateCameraOne);
    zone(camOneDectiveListener, &SirkaPuzzleController::DectivateCameraOne);
    zone(camTwoActiveListener, &SirkaPuzzleController::ActivateCameraTwo);
    zone(camTwoDectiveListener, &SirkaPuzzleController::DectivateCameraTwo);
    Deal(false);
    Deal(true);
}

// Gathers one half's members so that the shared code need not branch on `big`; Sync takes a Side
// by value, so it has to refer to the members, not copy them.
SirkaPuzzleController::Side SirkaPuzzleController::SideOf(bool big) {
    if (big) return {halfTwo, listOfTorchesPuzzleTwo, resetTwo, true};
    return {halfOne, listOfTorchesPuzzleOne, resetOne, false};
}

void SirkaPuzzleController::Deal(bool big) {
    std::vector<engine::Ref<SirkaButtonController>>& buttons = big ? butonsPuzzleTwo : butonsPuzzleOne;
    std::vector<engine::Ref<SirkaTorchController>>& torches = big ? torchesPuzzleTwo : torchesPuzzleOne;
    const std::vector<std::shared_ptr<engine::Sprite>>& hints = big ? hintsPuzzleTwo : hintsPuzzleOne;
    const std::vector<SirkaHalf::Colour>& colours = big ? avalibleColorsTwo : avalibleColors;
    engine::Rng shuffle(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Shuffling comes before anything is numbered, since position i from here on names the button,
    // the torch and the hint together.
    RandomExtensions::Shuffle(shuffle, std::span(buttons));
    // Only the small half's torches are shuffled; in the big half they keep their listed order and
    // the shuffled buttons alone vary the pairing.
    if (!big) RandomExtensions::Shuffle(shuffle, std::span(torches));
    // The shorter list sets the count: 6 buttons and 5 torches give 5 pairs, and the sixth button
    // gets no index, hint or colour here.
    const int pairs = static_cast<int>(std::min(buttons.size(), torches.size()));
    if (buttons.size() != torches.size() || hints.size() < buttons.size())
        engine::Log::Error("The Sirka room's half has " + std::to_string(buttons.size()) + " buttons, " +
                           std::to_string(torches.size()) + " torches and " + std::to_string(hints.size()) +
                           " hints; only matching ones are dealt");
    Side side = SideOf(big);
    side.half.Deal(pairs, colours, [](int count) { return engine::Random::Range(0, count); });
    side.list.clear();
    for (int i = 0; i < pairs; ++i) {
        SirkaButtonController* button = buttons[static_cast<std::size_t>(i)].Get();
        SirkaTorchController* torch = torches[static_cast<std::size_t>(i)].Get();
        // Button i and torch i get the same hint, which lets the player tell which torch a button
        // lights; past the end of the hints it is null.
        const std::shared_ptr<engine::Sprite> hint =
            static_cast<std::size_t>(i) < hints.size() ? hints[static_cast<std::size_t>(i)] : nullptr;
        if (button) {
            if (engine::SpriteRenderer* look = button->hintRenderer.Get()) look->sprite = hint;
            button->index = i;
            button->manager = engine::Ref<SirkaPuzzleController>(this);
            button->isItBigPuzzle = big;
        }
        if (torch)
            if (engine::SpriteRenderer* look = torch->hintRenderer.Get()) look->sprite = hint;
    }
    // Entries come in drawing order, so the list is not sorted by index and lookups must go
    // through Find.
    for (const SirkaHalf::Entry& entry : side.half.Entries())
        side.list.emplace_back(buttons[static_cast<std::size_t>(entry.index)],
                               torches[static_cast<std::size_t>(entry.index)], entry.colour, entry.index,
                               false);
}

// The result points into the list, so it holds only until Deal rebuilds that list; an index that
// was dealt no colour gives null.
PuzzleObject* SirkaPuzzleController::Find(std::vector<PuzzleObject>& list, int index) {
    for (PuzzleObject& pair : list)
        if (pair.Index() == index) return &pair;
    return nullptr;
}

void SirkaPuzzleController::Sync(Side side) {
    for (const SirkaHalf::Entry& entry : side.half.Entries())
        if (PuzzleObject* pair = Find(side.list, entry.index)) pair->IsItOn(entry.on);
}

void SirkaPuzzleController::TurnLigthOn(int index) {
    Light(false, index);
}

void SirkaPuzzleController::TurnLigthOnBig(int index) {
    Light(true, index);
}

void SirkaPuzzleController::LockButton(Side side, int index) {
    PuzzleObject* pair = Find(side.list, index);
    SirkaButtonController* button = pair ? pair->Buton().Get() : nullptr;
    if (!button) return;
    button->ChangeButon(false);
    // Ends the button's dealings with the room: TurnOn no longer reaches Light and TurnOff no
    // longer releases it.
    button->canDoStuff = false;
}

void SirkaPuzzleController::Light(bool big, int index) {
    Side side = SideOf(big);
    const SirkaHalf::Result result = side.half.Light(index);
    // Leaving here keeps the torches untouched by a press that did not count, such as one on a
    // button already lit.
    if (result.press == SirkaHalf::Press::Ignored) return;
    Sync(side);
    // The torch lights even when the press makes a wrong pair, so both colours can be seen until
    // ResetPair puts them out.
    if (PuzzleObject* pair = Find(side.list, index))
        if (SirkaTorchController* torch = pair->Torch().Get()) {
            torch->TurnTorchOn();
            torch->ChangeTorchColor(pair->Color());
        }
    switch (result.press) {
    case SirkaHalf::Press::Ignored:
    case SirkaHalf::Press::Lit:
        return;
    case SirkaHalf::Press::Mismatch:
        side.reset = StartRoutine(ResetPair(big));
        return;
    case SirkaHalf::Press::Matched:
    case SirkaHalf::Press::Completed:
        for (int matched : result.pair)
            LockButton(side, matched);
        break;
    }
    if (result.press != SirkaHalf::Press::Completed) return;
    if (!big) {
        PuzzleOneDone = true;
        doorRoutine = StartRoutine(DoorSequence());
    } else {
        PuzzleTwoDone = true;
    }
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    // Either half may be finished last; the running check keeps a second sequence from starting.
    if (PuzzleOneDone && PuzzleTwoDone && !rewardRoutine.IsRunning())
        rewardRoutine = StartRoutine(RewardSequence());
}

engine::Routine SirkaPuzzleController::ResetPair(bool big) {
    // ResetPending stays true through this wait, so the half refuses presses until Reset below
    // clears it.
    co_await engine::WaitForSeconds{ResetSeconds};
    Side side = SideOf(big);
    for (int index : side.half.Reset()) {
        PuzzleObject* pair = Find(side.list, index);
        if (!pair) continue;
        if (SirkaTorchController* torch = pair->Torch().Get()) torch->TurnTorchOff();
        if (SirkaButtonController* button = pair->Buton().Get()) button->ChangeButon(true);
    }
    Sync(side);
    co_await engine::NextFrame{};
}

engine::Routine SirkaPuzzleController::DoorSequence() {
    // Held across all three waits, 0.5 + 1.2 + 1.2 = 2.9 seconds; the door opens 1.2 seconds after
    // its camera comes on.
    doorHold.Hold();
    co_await engine::WaitForSeconds{0.5f};
    TowerRoomStart::Show(cameraHighlightDoor, true);
    co_await engine::WaitForSeconds{1.2f};
    if (Door* door = doorRigth.Get()) door->Open();
    co_await engine::WaitForSeconds{1.2f};
    TowerRoomStart::Show(cameraHighlightDoor, false);
    doorHold.Release();
}

engine::Routine SirkaPuzzleController::RewardSequence() {
    if (HubWorld* hub = HubWorld::Current(); hub && hub->SharedGameData())
        rewardHold.Hold(hub->GetGameData()->Player());
    else
        rewardHold.Hold();
    co_await engine::WaitForSeconds{2.0f};
    if (engine::Object* view = cameraHighlight.Get()) {
        const engine::Object* reward = item.Get();
        // The view moves over the item, or keeps its own x and y without one; z becomes -15 either
        // way.
        const engine::Vector3 at = reward ? reward->transform.Position() : view->transform.Position();
        view->transform.SetPosition({at.x, at.y, -15.0f});
        view->SetActive(true);
    }
    SavePuzzleController* save = savePuzzleController.Get();
    // Read before savePuzzleCompleted is called, so that this very solve does not count as an
    // earlier one.
    const bool solvedBefore = save && save->CheckPuzzleStatus();
    TowerRoomStart::Show(solvedBefore ? coin : item, true);
    if (save) save->savePuzzleCompleted();
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (solvedBefore ? "coin" : "item") + ")");
    co_await engine::WaitForSeconds{2.0f};
    TowerRoomStart::Show(cameraHighlight, false);
    rewardHold.Release();
}

void SirkaPuzzleController::EndPuzzleAndTeleport() {
    // A second call during the sequence is dropped, so the scene change is not started twice.
    if (endRoutine.IsRunning()) return;
    endRoutine = StartRoutine(EndSequence());
}

engine::Routine SirkaPuzzleController::EndSequence() {
    endHold.Hold();
    // The star is marked before the scene goes, so no path out can lose it.
    SaveData::current().mapSaveData.starMountainsCollected = 1;
    co_await engine::WaitForSeconds{2.0f};
    if (HeroBody* hero = HeroBody::Current()) hero->Celebrate();
    TowerRoomStart::PlaySound("LV_Fanfarria_8");
    co_await engine::WaitForSeconds{2.0f};
    // Released before the scene controller is looked up, so the hold also ends when there is none
    // and the hero stays in the room.
    endHold.Release();
    HubWorld* hub = HubWorld::Current();
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        scenes->ChangeScene(MountainScene, ArrivalX, ArrivalY);
    else
        engine::Log::Warning("No scene controller; the Sirka room cannot send Zad to the mountains");
}

void SirkaPuzzleController::Camera(const engine::Ref<engine::Object>& camera, engine::Collider2D& other,
                                   bool shown) {
    // Colliders other than the hero's leave the cameras as they are.
    if (HeroBody::On(other.GetObject())) TowerRoomStart::Show(camera, shown);
}

void SirkaPuzzleController::ActivateCameraOne(engine::Collider2D& other) {
    Camera(cameraPuzzleOne, other, true);
}

void SirkaPuzzleController::DectivateCameraOne(engine::Collider2D& other) {
    Camera(cameraPuzzleOne, other, false);
}

void SirkaPuzzleController::ActivateCameraTwo(engine::Collider2D& other) {
    Camera(cameraPuzzleTwo, other, true);
}

void SirkaPuzzleController::DectivateCameraTwo(engine::Collider2D& other) {
    Camera(cameraPuzzleTwo, other, false);
}
