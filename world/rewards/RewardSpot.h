#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

// Common ground of the overworld's one-time reward spots: the spot's record in the save, the scene
// objects its payment switches, the reward item lying in the world, and the payment scene, which
// holds the hero under the spot's key and gives everything back on every way out.
class RewardSpot : public engine::Component {
public:
    std::string id;
    std::vector<engine::Ref<engine::Object>> objsToEnable;
    std::vector<engine::Ref<engine::Object>> objsToDisable;
    engine::Ref<engine::Object> itemToGive; // the reward item in the world; may be none

    const std::string& ID() const { return id; }

    // At start: a paid spot shows its payment again; a spot without a record gets one.
    void CheckOnSaveSystem();
    // Bound to the pickup of itemToGive.
    void ItemCollected();
    bool IsPaying() const { return payment.IsRunning(); }

protected:
    explicit RewardSpot(std::string_view heroKey) : scene(heroKey) {}

    void OnStart() override { CheckOnSaveSystem(); }
    void OnDeactivate() override;

    // What a paid spot shows at start: its switched objects, and the item while not picked up.
    virtual void RestorePaid(bool itemCollected);
    virtual bool HasRewardItem() const { return true; }
    void SwitchObjects();
    void ShowItem(bool shown);
    void Celebrate();
    void StartPayment(engine::Routine routine);
    // Called on every way out of the spot (deactivation, destruction), after the payment stopped.
    virtual void EndEarly(bool /*wasPaying*/) {}

    ScriptedSceneHold scene;
    engine::RoutineSlot payment;
};
