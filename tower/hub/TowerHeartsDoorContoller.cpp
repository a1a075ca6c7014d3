/*
 * Decides whether a floor's heart door is absent, shut or already open, and plays its opening.
 * SetUpElements picks the entry of doorsConditions that matches the floor and keeps its index;
 * Allowed then weighs that entry against the saved hearts and canOpenDoor. The trigger listener
 * and CheckToOpenDoor both start OpeningSequence under that test, and the saved record of it makes
 * a later set-up go straight to the open look.
 */
#include "tower/hub/TowerHeartsDoorContoller.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/SpriteNumber.h"
#include "tower/blocks/Door.h"
#include <string>

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

void TowerHeartsDoorContoller::OnStart() {
    // Armed for whichever floor is shown: the hub sets the door up again on every floor change.
    if (CollisionListener* listener = checkDoorListener.Get()) {
        entered = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) {
            if (other.GetObject().tag == "Player" && Allowed() && !opening.IsRunning())
                opening = StartRoutine(OpeningSequence());
        });
        listener->SetAsTrigger(true);
    }
}

void TowerHeartsDoorContoller::OnDeactivate() {
    // The opening can be cut off between its Hold and its Release, and this gives the hero back
    // then.
    hold.Release();
}

void TowerHeartsDoorContoller::OnDestroy() {
    entered.Release();
}

bool TowerHeartsDoorContoller::Allowed() const {
    // A negative index becomes a huge unsigned number here, so the one bounds test below refuses
    // it too.
    const auto door = static_cast<std::size_t>(doorConditionIndex);
    if (door >= doorsConditions.size()) return false;
    return HeartDoorRules::CanOpen(SaveData::current().HeartsCollected, doorsConditions[door].reqHearts,
                                   canOpenDoor);
}

bool TowerHeartsDoorContoller::SetUpElements(int currIndex, bool OpenDoorAllowed) {
    SetActive(triggetCutscen, false);
    // Stored before SetUpHeartDoor runs, as is the index below: that call may reach OpenDoor,
    // which asks Allowed, and Allowed reads both.
    canOpenDoor = OpenDoorAllowed;
    const std::optional<int> found = HeartDoorRules::ConditionFor(doorsConditions, currIndex);
    if (!found) {
        SetActive(HeartDoor, false);
        SetActive(heartReq, false);
        return false;
    }
    doorConditionIndex = *found;
    SetUpHeartDoor();
    return true;
}

void TowerHeartsDoorContoller::SetUpHeartDoor() {
    const HeartDoorRules::HeartDoors& door = doorsConditions[static_cast<std::size_t>(doorConditionIndex)];
    // Rewound before the branch below, because OpenDoor may run the same mask to its end.
    if (TweenGroup* mask = maskHeart.Get()) mask->TweenReveresImmediately();
    SetActive(NextRoomDoor, false);
    SetActive(HeartDoor, true);
    SetActive(heartReq, true);
    if (SpriteNumber* needed = textQntScen.Get()) needed->SetNumber(door.reqHearts);
    currentHeartsDoor = door.reqHearts;
    if (HeartDoorRules::CheckedCutscene(SaveData::current().HeartDoors, door.index)) {
        OpenDoor();
        SetActive(triggetCutscen, false);
    } else {
        SetActive(LineEffect, false);
        if (Door* shut = heartDoorController.Get()) shut->CloseImmediately();
        SetActive(triggetCutscen, true);
    }
}

void TowerHeartsDoorContoller::OpenDoor() {
    if (!Allowed()) return;
    if (TweenGroup* mask = maskHeart.Get()) mask->TweenImmediately();
    if (Door* door = heartDoorController.Get()) door->OpenImmediately();
    SetActive(LineEffect, true);
}

void TowerHeartsDoorContoller::CheckToOpenDoor() {
    if (Allowed() && !opening.IsRunning()) opening = StartRoutine(OpeningSequence());
}

// In seconds from the start: the camera cuts to the door at 2, the sound and the mask start at 3,
// the line lights at 4 and the door opens at 6.1.
engine::Routine TowerHeartsDoorContoller::OpeningSequence() {
    const HeartDoorRules::HeartDoors door = doorsConditions[static_cast<std::size_t>(doorConditionIndex)];
    SetActive(triggetCutscen, false);
    // Saved before the first wait, so an opening that is cut short still counts as seen.
    HeartDoorRules::SaveCutscene(SaveData::current().HeartDoors, door.index);
    hold.Hold();
    HubHud* hub = HubHud::Current();
    if (hub) hub->DeactivatePauseWindowAndBag();
    engine::Log::Info("Heart door " + std::to_string(door.index) + " opens");
    co_await engine::WaitForSeconds{2.0f};
    SetActive(cameraScene, true);
    co_await engine::WaitForSeconds{1.0f};
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX(std::string(OpenSound));
    if (TweenGroup* mask = maskHeart.Get()) mask->Tween();
    co_await engine::WaitForSeconds{1.0f};
    SetActive(LineEffect, true);
    co_await engine::WaitForSeconds{2.1f};
    if (Door* opened = heartDoorController.Get())
        if (opened->IsActiveAndEnabled()) opened->Open();
    if (hub) hub->ActivatePauseWindowAndBag();
    hold.Release();
    SetActive(cameraScene, false);
}
