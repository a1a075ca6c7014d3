#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/blockers/ScriptedSceneHold.h"

namespace engine {
class Object;
}
class NPCMainController;

// The forest bridge a villager builds once it is crafted: shown built from the save, or built in a
// short covered scene when the crafting raises the hub's buildForestBridge.
class BridgeBlockerController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "BuildingBridge";

    engine::Ref<NPCMainController> beaverController;
    engine::Ref<engine::Object> bridgeGraphicObject;
    engine::Ref<engine::Object> brokenBridgeObject;
    engine::Ref<engine::Object> colliderObject; // blocks the way while unbuilt
    engine::Ref<engine::Object> craftSpaceObject;
    engine::Ref<engine::Object> npcInteractionSourece;
    engine::Ref<engine::Object> craftUtility;

    void AlreadyBuilt();
    void BuildBridge();
    bool IsBuilding() const { return building.IsRunning(); }

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine BuildBridgeRoutine();

    ScriptedSceneHold scene{HeroKey};
    engine::Subscription bridgeCrafted;
    engine::RoutineSlot building;
};
