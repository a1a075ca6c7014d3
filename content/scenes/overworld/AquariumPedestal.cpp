#include "content/scenes/overworld/AquariumPedestal.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/interaction/InteractionSource.h"
#include "screens/journal/PedestalAquarium.h"

namespace content {

void AddAquariumPedestal(engine::Scene& scene, engine::Vector3 position, bool showVillageFishes) {
    engine::Object& pedestal =
        scene.CreateObject(showVillageFishes ? "AquariumPedestalVillage" : "AquariumPedestalBeach");
    pedestal.transform.SetPosition(position);
    AddLook(pedestal, "Hub.Pedestal.Stone");
    engine::BoxCollider2D& body = pedestal.AddComponent<engine::BoxCollider2D>();
    body.size = {0.8f, 0.4f};
    // The tank's life shows on top, a sea star behind the glass.
    engine::Object& tank = pedestal.CreateChild("AquariumTank");
    constexpr float TopAboveFeet = 24.0f / art::PixelsPerUnit; // the pedestal's round top
    tank.transform.SetLocalPosition({0.0f, TopAboveFeet, 0.0f});
    tank.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    AddLook(tank, "Item.SeaStar", TopAboveFeet + 0.05f); // sorted just in front of the pedestal
    PedestalAquarium& aquarium = pedestal.AddComponent<PedestalAquarium>();
    aquarium.showVillageFishes = showVillageFishes;
    const engine::Ref<PedestalAquarium> aquariumRef(&aquarium);
    AddInteractable(pedestal, {1.4f, 1.0f}).InteractionReceived.AddListener([aquariumRef] {
        if (PedestalAquarium* shown = aquariumRef.Get()) shown->ShowFishesUI();
    });
}

} // namespace content
