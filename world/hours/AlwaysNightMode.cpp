/*
 * Applies a night look to a scene while the hub reports the mode, and reverts the listed objects
 * when it ends. Activation opens the houses and switches the object lists at once. Start-up
 * separately waits 0.3 seconds, then subscribes to the hub's end-of-mode event, which runs Reset.
 * Without a hub the mode counts as off.
 */
#include "world/hours/AlwaysNightMode.h"
#include "engine/core/Object.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "world/hours/HouseTimeController.h"

namespace {
bool NightModeOn() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->GetIsAlwaysNightMode();
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}
} // namespace

void AlwaysNightMode::OnActivate() {
    if (!NightModeOn()) return;
    ActivateAlwaysNightMode();
    for (const engine::Ref<engine::Object>& object : objsToEnable)
        SetShown(object, true);
    for (const engine::Ref<engine::Object>& object : objsToDisable)
        SetShown(object, false);
    SetShown(ezraNPCToDisable, true);
}

void AlwaysNightMode::ActivateAlwaysNightMode() {
    // Checked again because this method is public and can be called without going through
    // OnActivate.
    if (!NightModeOn()) return;
    for (const engine::Ref<HouseTimeController>& house : houseTimeControllers) {
        HouseTimeController* door = house.Get();
        if (!door) continue;
        // The house object is switched on before it is told to stay open.
        door->GetObject().SetActive(true);
        door->AlwaysOpen();
    }
}

void AlwaysNightMode::OnStart() {
    StartRoutine(SubscribeLater());
}

engine::Routine AlwaysNightMode::SubscribeLater() {
    co_await engine::WaitForSeconds{SubscribeDelay};
    if (HubStory* hub = HubStory::Current())
        nightModeDisabled = hub->GetOnDisableAlwaysNightMode().Subscribe([this] { Reset(); });
}

void AlwaysNightMode::OnDeactivate() {
    nightModeDisabled.Release();
}

void AlwaysNightMode::Reset() {
    // Dropped first, so a repeated end-of-mode event does not run this again.
    nightModeDisabled.Release();
    // With three entries, entry 0 loses its children while entries 1 and 2 are switched off
    // themselves.
    for (std::size_t i = 0; i < objsToEnable.size(); ++i) {
        engine::Object* object = objsToEnable[i].Get();
        if (!object) continue;
        if (i > 0) {
            object->SetActive(false);
            continue;
        }
        // The first entry is a group whose frame stays; only what hangs under it goes.
        for (engine::Transform* child : std::vector<engine::Transform*>(object->transform.Children()))
            child->GetObject().SetActive(false);
    }
    for (const engine::Ref<engine::Object>& object : objsToDisable)
        SetShown(object, true);
}
