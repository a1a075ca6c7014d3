/*
 * Runs a chest as a small exchange with the hero. OpenChest swaps the drawn chest and starts
 * Speech, which shows the bubble and takes the hold; each TakeObjectOutTheChest then removes the
 * entry shown and either shows the next or, after the last, starts Closing. canShow is cleared on
 * opening and comes back when Closing has run through or the component is deactivated.
 * ChestObjects shrinks with each take, and once empty it keeps the chest from opening.
 */
#include "items/chests/ChestController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/ItemsInitialState.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/tools/PushableObject.h"

namespace {

constexpr float SettleSeconds = 1.0f;
constexpr float PushSeconds = 0.1f;
constexpr float ReleasedSeconds = 0.3f;
constexpr float CoolDownSeconds = 1.0f;

// Null when the object is gone, carries no ItemSource or its source names no item; the callers
// treat all three alike.
ItemData* ItemOf(const engine::Ref<engine::Object>& entry) {
    engine::Object* object = entry.Get();
    ItemSource* source = object ? object->GetComponent<ItemSource>() : nullptr;
    return source ? source->Item() : nullptr;
}

} // namespace

void ChestController::OpenChest(float delay) {
    if (ChestObjects.empty() || speechRunning || !canShow) return;
    canShow = false;
    // The picture is set before the bubble appears, which happens in Speech after the delay.
    ShowCurrentEntry();
    if (engine::Object* open = Chest.Get()) open->SetActive(true);
    if (engine::Object* shut = ClosedChest.Get()) shut->SetActive(false);
    if (GetObject().ActiveInHierarchy()) speech = StartRoutine(Speech(delay));
}

engine::Routine ChestController::Speech(float delay) {
    while (speechRunning)
        co_await engine::NextFrame{};
    speechRunning = true;
    co_await engine::WaitForSeconds{delay};
    if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(true);
    hold.Hold();
    if (engine::Object* zoom = cameraZoom.Get()) zoom->SetActive(true);
}

void ChestController::ShowCurrentEntry() {
    if (chestItemsIndex < 0 || chestItemsIndex >= static_cast<int>(ChestObjects.size())) return;
    const ItemData* item = ItemOf(ChestObjects[static_cast<std::size_t>(chestItemsIndex)]);
    engine::SpriteRenderer* picture = dialogueObject.Get();
    if (!picture) return;
    picture->sprite = item ? item->sprite : nullptr;
    // XL wins over uiScale: an item with both flags is drawn at 0.23, not 0.4, and one with
    // neither, or no item at all, at full size.
    const float scale = item && item->isItXL ? 0.23f : item && item->uiScale ? 0.4f : 1.0f;
    picture->GetObject().transform.SetLocalScale({scale, scale, 1.0f});
}

void ChestController::TakeObjectOutTheChest() {
    if (chestItemsIndex < 0 || chestItemsIndex >= static_cast<int>(ChestObjects.size())) return;
    const ItemData* item = ItemOf(ChestObjects[static_cast<std::size_t>(chestItemsIndex)]);
    engine::Object* spawned = nullptr;
    // An item with an empty template spawns nothing, yet its entry is still removed below, so it
    // cannot block the rest of the chest.
    if (item && item->IsInstantiable())
        spawned = GetRuntime().Instantiate(item->instanceTemplate, spawnPosition);
    if (!spawned)
        engine::Log::Warning("The chest " + GetObject().name +
                                 " holds an item with no world object; it is passed over.",
                             &GetObject());
    if (spawned) {
        spawned->layer = DroppedLayer;
        if (ItemsInitialState* state = spawned->GetComponent<ItemsInitialState>())
            state->isItSpawnFromInventory = false;
        if (GetObject().ActiveInHierarchy()) StartRoutine(Settle(engine::Ref<engine::Object>(spawned)));
    }
    HeroBody* hero = HeroBody::Current();
    if (engine::Animator* animator = hero ? hero->GetAnimator() : nullptr)
        animator->SetTrigger("actionTriggered");

    // The earlier ones make room: the next in line is pushed up and stopped again a moment later.
    if (spawned && !spawnedObjects.empty() && spawnCount < static_cast<int>(spawnedObjects.size())) {
        // spawnCount is the place of the next object to push: the first drop finds the list empty
        // and pushes none, the second pushes entry 0, the third entry 1. The new object joins the
        // list only afterwards, so its own drop never pushes it.
        const engine::Ref<engine::Object> pushed = spawnedObjects[static_cast<std::size_t>(spawnCount)];
        if (PushableObject* body = pushed ? pushed->GetComponent<PushableObject>() : nullptr) {
            body->StartPushing();
            body->Push({0.0f, 1.0f});
        }
        ++spawnCount;
        if (GetObject().ActiveInHierarchy()) StartRoutine(StopPush(pushed));
    }
    if (spawned) spawnedObjects.emplace_back(spawned);

    // Erasing moves the next entry to this same index, so the index stays put; past the end it
    // goes round to 0. With entries A, B, C and index 1, taking B leaves A, C and shows C.
    ChestObjects.erase(ChestObjects.begin() + chestItemsIndex);
    if (chestItemsIndex >= static_cast<int>(ChestObjects.size())) chestItemsIndex = 0;
    if (chestItemsIndex < 0) chestItemsIndex = static_cast<int>(ChestObjects.size()) - 1;
    if (!ChestObjects.empty()) {
        ShowCurrentEntry();
        return;
    }
    speechRunning = false;
    // Closing releases the hero once the bubble has gone; a chest that is inactive starts no
    // routine and releases at once.
    if (GetObject().ActiveInHierarchy())
        closing = StartRoutine(Closing());
    else
        hold.Release();
}

engine::Routine ChestController::Settle(engine::Ref<engine::Object> spawned) {
    co_await engine::WaitForSeconds{SettleSeconds};
    if (engine::Object* object = spawned.Get()) object->layer = SettledLayer;
}

// The pushed object is the one stopped, not the one just dropped.
engine::Routine ChestController::StopPush(engine::Ref<engine::Object> pushed) {
    co_await engine::WaitForSeconds{PushSeconds};
    if (PushableObject* body = pushed ? pushed->GetComponent<PushableObject>() : nullptr) body->StopPushing();
}

engine::Routine ChestController::Closing() {
    if (engine::Object* bubble = dialogue.Get())
        if (TweenUtilities* tween = bubble->GetComponent<TweenUtilities>()) tween->TweenAllReverse();
    co_await engine::WaitForSeconds{dialogueOutDuration};
    if (engine::Object* bubble = dialogue.Get()) bubble->SetActive(false);
    CloseChest();
    hold.Release();
    co_await engine::WaitForSeconds{ReleasedSeconds};
    if (engine::Object* zoom = cameraZoom.Get()) zoom->SetActive(false);
    co_await engine::WaitForSeconds{CoolDownSeconds};
    canShow = true;
}

void ChestController::CloseChest() {
    if (engine::Object* open = Chest.Get()) open->SetActive(false);
    if (engine::Object* shut = ClosedChest.Get()) shut->SetActive(true);
}

void ChestController::OnDeactivate() {
    // A bubble cut short by a scene change gives the hero back and leaves the chest usable.
    hold.Release();
    speechRunning = false;
    canShow = true;
    if (engine::Object* zoom = cameraZoom.Get()) zoom->SetActive(false);
}
