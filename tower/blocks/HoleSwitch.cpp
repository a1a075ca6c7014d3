/*
 * Takes the puzzle from the statue's arrival to an open door and remembers the result. OnStart
 * either restores the finished room at once or sets up the unsolved one and listens for contacts.
 * StatueArrived accepts the connector's first contact, starts DoorSequence and writes the record
 * without waiting for it, so a sequence cut short still counts as done in the current save data.
 * DoorSequence holds the hero while the statue moves, the camera effects play and the door opens.
 */
#include "tower/blocks/HoleSwitch.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/CompletedQuestsData.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/GroundHole.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

// Gives a pointer into the save's vector, which adding a record may invalidate, so it is looked up
// anew for each use; null when the id has no record.
ChestSaveData* FindRecord(const std::string& id) {
    for (ChestSaveData& record : SaveData::current().ChestSaveData)
        if (record.id == id) return &record;
    return nullptr;
}

} // namespace

bool HoleSwitch::IsDone() const {
    const ChestSaveData* record = FindRecord(recordId);
    return record && record->hasBeenOpened != 0;
}

void HoleSwitch::MarkDone() const {
    // An existing record is updated rather than joined by a second one, as FindRecord stops at the
    // first match.
    if (ChestSaveData* record = FindRecord(recordId)) {
        record->hasBeenOpened = 1;
        return;
    }
    ChestSaveData record;
    record.id = recordId;
    record.hasBeenOpened = 1;
    SaveData::current().ChestSaveData.push_back(record);
}

void HoleSwitch::OnStart() {
    Show(camDoorFocus, false);
    Show(shakingCamera, false);
    CollisionListener* listener = collisionListener.Get();
    if (IsDone()) {
        filled = true;
        Show(incrustedStatue, true);
        Show(targetStatue, false);
        if (engine::Collider2D* solid = collider.Get()) solid->SetEnabled(true);
        if (listener) listener->GetObject().SetActive(false);
        if (Door* opened = door.Get()) {
            // Must come before the lock, since a locked door ignores OpenImmediately.
            opened->OpenImmediately();
            opened->locked = true; // nothing else may shut it again
        }
        if (GroundHole* hole = groundHole.Get()) {
            hole->PlayerOut();
            hole->HoleFilled();
        }
        return;
    }
    if (listener) {
        listener->SetAsTrigger(true);
        // Subscribed before the listener's object is activated, so a contact raised by the
        // activation is not missed.
        entered =
            listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { StatueArrived(other); });
        listener->GetObject().SetActive(true);
    }
    Show(incrustedStatue, false);
    Show(targetStatue, true);
    if (engine::Collider2D* solid = collider.Get()) solid->SetEnabled(false);
    if (Door* shut = door.Get()) shut->CloseImmediately();
}

void HoleSwitch::OnDeactivate() {
    // A sequence cut short by the room going away gives the hero back.
    hold.Release();
}

void HoleSwitch::StatueArrived(engine::Collider2D& other) {
    const engine::Object* connector = switchConnector.Get();
    // Compared by object identity, so contacts from anything but the connector are ignored.
    if (filled || !connector || &other.GetObject() != connector) return;
    filled = true; // the connector's later contacts start no second sequence
    if (GroundHole* hole = groundHole.Get()) hole->HoleFilled();
    StartRoutine(DoorSequence());
    MarkDone();
    if (completedQuestsData) completedQuestsData->AddCompletedQuest(QuestId);
}

engine::Routine HoleSwitch::DoorSequence() {
    if (GroundHole* hole = groundHole.Get()) hole->PlayerOut();
    if (gameData && gameData->Player())
        hold.Hold(gameData->Player());
    else
        hold.Hold();
    engine::Object* statue = targetStatue.Get();
    const engine::Object* inHole = incrustedStatue.Get();
    if (statue && inHole)
        engine::Tweens::Move(statue->transform, inHole->transform.Position(), StatueMoveSeconds);
    // The same duration as the tween, so the incrusted statue replaces the moving one as it
    // arrives.
    co_await engine::WaitForSeconds{StatueMoveSeconds};
    Show(shakingCamera, true);
    Show(incrustedStatue, true);
    Show(dustParticles, true);
    Show(targetStatue, false);
    if (engine::Collider2D* solid = collider.Get()) solid->SetEnabled(true);
    co_await engine::WaitForSeconds{1.0f};
    Show(shakingCamera, false);
    co_await engine::WaitForSeconds{0.3f};
    Show(camDoorFocus, true);
    co_await engine::WaitForSeconds{0.3f};
    if (Door* opened = door.Get()) {
        // Reached 0.6 + 1.0 + 0.3 + 0.3 = 2.2 s into the sequence; the hero is released 1.5 s
        // later. Opening has to precede the lock here as well.
        opened->Open();
        opened->locked = true;
    }
    co_await engine::WaitForSeconds{1.5f};
    Show(camDoorFocus, false);
    hold.Release();
    if (GroundHole* hole = groundHole.Get()) hole->PlayerOut();
}
