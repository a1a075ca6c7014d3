#include "content/scenes/overworld/FlowerStorePedestal.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/interaction/InteractionSource.h"
#include "screens/journal/PedestalAquarium.h"

namespace content {

void AddFlowerStorePedestal(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& pedestal = scene.CreateObject("FlowersStorePedestal");
    pedestal.transform.SetPosition(position);
    AddLook(pedestal, "Hub.Pedestal.Stone");
    engine::BoxCollider2D& body = pedestal.AddComponent<engine::BoxCollider2D>();
    body.size = {0.8f, 0.4f};
    engine::Object& pot = pedestal.CreateChild("FlowersStorePot");
    constexpr float TopAboveFeet = 24.0f / art::PixelsPerUnit; // the pedestal's round top
    pot.transform.SetLocalPosition({0.0f, TopAboveFeet, 0.0f});
    pot.transform.SetLocalScale({0.8f, 0.8f, 1.0f});
    AddLook(pot, "Item.PottedSunflower", TopAboveFeet + 0.05f); // sorted just in front of the pedestal
    PedestalAquarium& store = pedestal.AddComponent<PedestalAquarium>();
    const engine::Ref<PedestalAquarium> storeRef(&store);
    AddInteractable(pedestal, {1.4f, 1.0f}).InteractionReceived.AddListener([storeRef] {
        if (PedestalAquarium* shown = storeRef.Get()) shown->ShowFlowersUI();
    });
}

} // namespace content
