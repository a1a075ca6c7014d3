/*
 * Builds a stone pedestal with an item on its round top and wires it so that interacting opens a
 * collection window. The general builder creates the objects, adds the window component and hooks
 * up the caller's open function; the aquarium builder calls it with the tank's art and then sets
 * which fishes that window is for. The pedestal object carries the window component itself, so the
 * reference handed back stays usable as long as that object lives.
 */
#include "content/scenes/overworld/AquariumPedestal.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/interaction/InteractionSource.h"
#include "screens/journal/PedestalAquarium.h"
#include <utility>

namespace content {

// The caller gets the window back so it can fill in its own fields after the build. That is early
// enough for anything `open` reads, because `open` runs on interaction and not during this call.
PedestalAquarium& AddCollectionPedestal(engine::Scene& scene, const std::string& name,
                                        engine::Vector3 position, const std::string& topName,
                                        const char* topArt, float topScale,
                                        std::function<void(PedestalAquarium&)> open) {
    engine::Object& pedestal = scene.CreateObject(name);
    pedestal.transform.SetPosition(position);
    AddLook(pedestal, "Hub.Pedestal.Stone");
    engine::BoxCollider2D& body = pedestal.AddComponent<engine::BoxCollider2D>();
    body.size = {0.8f, 0.4f};
    engine::Object& top = pedestal.CreateChild(topName);
    constexpr float TopAboveFeet = 24.0f / art::PixelsPerUnit; // the pedestal's round top
    top.transform.SetLocalPosition({0.0f, TopAboveFeet, 0.0f});
    top.transform.SetLocalScale({topScale, topScale, 1.0f});
    // The top is drawn higher than the pedestal's feet, so its sort offset is its own height plus
    // 0.05. The height brings it level with the pedestal's feet, and the small extra settles the
    // tie in its favour.
    AddLook(top, topArt, TopAboveFeet + 0.05f); // sorted just in front of the pedestal
    PedestalAquarium& window = pedestal.AddComponent<PedestalAquarium>();
    // The listener holds a Ref and tests it on each call, so an interaction that arrives after the
    // component is gone does nothing.
    const engine::Ref<PedestalAquarium> windowRef(&window);
    AddInteractable(pedestal, {1.4f, 1.0f})
        .InteractionReceived.AddListener([windowRef, open = std::move(open)] {
            if (PedestalAquarium* shown = windowRef.Get()) open(*shown);
        });
    return window;
}

// The flag picks the object's name as well as the window's contents, so the two pedestals can be
// told apart by name.
void AddAquariumPedestal(engine::Scene& scene, engine::Vector3 position, bool showVillageFishes) {
    // The tank's life shows on top, a sea star behind the glass.
    PedestalAquarium& aquarium = AddCollectionPedestal(
        scene, showVillageFishes ? "AquariumPedestalVillage" : "AquariumPedestalBeach", position,
        "AquariumTank", "Item.SeaStar", 0.7f, [](PedestalAquarium& shown) { shown.ShowFishesUI(); });
    aquarium.showVillageFishes = showVillageFishes;
}

} // namespace content
