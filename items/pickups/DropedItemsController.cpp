/*
 * Remembers items lying in scenes, in a fixed set of slots that each hold an item, a position, a
 * scene name and an expiry. Sources register through AddAnObjectToTheList. After each scene load
 * CheckTimes goes through the active scene's records, freeing the expired ones and handing the
 * others to Respawn.
 */
#include "items/pickups/DropedItemsController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"

namespace {

constexpr float SubscribeDelay = 0.5f;

std::string ActiveSceneName() {
    const engine::Scene* active = engine::Scenes().ActiveScene();
    return active ? active->Name() : std::string();
}

} // namespace

void DropedItemsController::OnCreate() {
    if (objectsInScene.empty()) {
        engine::Log::Warning("DropedItemsController has no slots; it keeps one.", &GetObject());
        objectsInScene.resize(1);
    }
    for (ObjectInScene& slot : objectsInScene)
        Free(slot);
}

void DropedItemsController::OnStart() {
    StartRoutine(Subscribe());
}

engine::Routine DropedItemsController::Subscribe() {
    co_await engine::WaitForSeconds{SubscribeDelay};
    HubWorld* hub = HubWorld::Current();
    // Without a hub or its scene controller at this moment there is no subscription, and
    // CheckTimes is not run by scene loads.
    if (SceneController* scenes = hub ? hub->GetSceneController() : nullptr)
        sceneLoaded = scenes->NeSceneLoaded.Subscribe([this] { CheckTimes(); });
}

void DropedItemsController::Free(ObjectInScene& slot) {
    slot = ObjectInScene{};
    // In a taken slot dropedTime is the expiry; here it is just the moment of freeing.
    slot.dropedTime = now();
}

// Returns the slot's position, which is also stored in the record for later removal, or -1 when
// there are no slots. A free slot is preferred; otherwise the record nearest its expiry gives way.
int DropedItemsController::AddAnObjectToTheList(ItemSource& source) {
    if (objectsInScene.empty()) return -1;
    const Clock::time_point current = now();
    const Clock::time_point expiry = current + std::chrono::minutes(minutesToDisapear);
    std::size_t at = objectsInScene.size();
    for (std::size_t i = 0; i < objectsInScene.size(); ++i)
        if (objectsInScene[i].IsFree()) {
            at = i;
            break;
        }
    if (at == objectsInScene.size()) {
        at = 0;
        // With 5, 2 and 9 minutes left, the second slot is chosen. Expired records count as
        // negative and go first; on a tie the lower slot wins.
        for (std::size_t i = 1; i < objectsInScene.size(); ++i)
            if (objectsInScene[i].dropedTime - current < objectsInScene[at].dropedTime - current) at = i;
        // The evicted object goes with its record, unless it is the very source being registered.
        if (engine::Object* evicted = objectsInScene[at].objectInScene.Get();
            evicted && evicted != &source.GetObject())
            GetRuntime().Destroy(*evicted);
    }
    objectsInScene[at] =
        ObjectInScene(source.item, source.GetTransform().Position(), expiry, ActiveSceneName(),
                      static_cast<int>(at), engine::Ref<engine::Object>(&source.GetObject()));
    objectsInScene[at].dropped = source.droppedInWorld;
    return static_cast<int>(at);
}

void DropedItemsController::RemoveAnObjectToTheList(int index) {
    for (ObjectInScene& slot : objectsInScene)
        if (slot.index == index) Free(slot);
}

int DropedItemsController::TakenSlots() const {
    int taken = 0;
    for (const ObjectInScene& slot : objectsInScene)
        if (!slot.IsFree()) ++taken;
    return taken;
}

void DropedItemsController::CheckTimes() {
    const std::string scene = ActiveSceneName();
    const Clock::time_point current = now();
    for (ObjectInScene& slot : objectsInScene) {
        // Records of other scenes are left alone even when expired; they keep their slots until
        // their scene loads or they are evicted.
        if (slot.IsFree() || slot.sceneName != scene) continue;
        // A record expiring exactly now still counts as alive.
        if (slot.dropedTime - current < Clock::duration::zero())
            Free(slot);
        else
            Respawn(slot);
    }
}

void DropedItemsController::Respawn(ObjectInScene& slot) {
    // The stack, position and dropped flag are copied out because Free resets the slot they live
    // in.
    const std::shared_ptr<InventoryItem> stack = slot.item;
    const ItemData* item = stack ? stack->Item() : nullptr;
    // The object still stands (its scene never went away): it is the one copy of its record.
    if (slot.objectInScene.Get()) return;
    const engine::Vector3 position = slot.objectTransform;
    const bool dropped = slot.dropped;
    // Freed before the copy is made, so the copy's own registration can find this slot open.
    Free(slot);
    if (!dropped) return;
    if (!item || !item->IsInstantiable() || !GetRuntime().HasTemplate(item->instanceTemplate)) {
        engine::Log::Warning("A dropped item has no world object to come back as; it is gone.", &GetObject());
        return;
    }
    engine::Object* copy = GetRuntime().Instantiate(item->instanceTemplate, position);
    if (!copy) return;
    if (ItemSource* source = copy->GetComponent<ItemSource>()) {
        // Set before the object is switched off and on, since registration copies this flag into
        // the new record and a later Respawn gives up without it.
        source->droppedInWorld = true;
        source->SetItem(stack->item, stack->Quantity());
    }
    // Off and on, so it registers again with a fresh lifetime.
    copy->SetActive(false);
    copy->SetActive(true);
}
