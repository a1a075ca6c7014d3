/*
 * Lays out a zone's digging spots and hands them to one controller. AddTreasureHunt makes the zone
 * inactive, fills the controller's list with spots built as children of the zone, then switches it
 * on, so the controller starts with its list complete.
 */
#include "content/scenes/overworld/TreasureSpots.h"
#include "activities/digging/TreasureHuntController.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "content/art/ArtLibrary.h"
#include "content/data/Items.h"
#include "content/scenes/overworld/GardenPlot.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

constexpr int CoinsPrize = 30;

// A cross scratched in the sand: the shovel digs up what lies under it.
TreasureHuntSpot& AddSpot(engine::Object& parent, const std::string& name, engine::Vector3 at) {
    engine::Object& spot = parent.CreateChild(name);
    spot.transform.SetPosition(at);
    engine::SpriteRenderer& mark = spot.AddComponent<engine::SpriteRenderer>();
    mark.sprite = art::Art("Fx.Footprint");
    mark.sortingLayerName = "Ground";
    mark.sortingOrder = 20;
    spot.transform.SetLocalScale({4.0f, 4.0f, 1.0f});
    engine::BoxCollider2D& area = spot.AddComponent<engine::BoxCollider2D>();
    area.size = {0.4f, 0.4f};
    // A trigger reports overlaps without blocking, so the hero can walk over the mark.
    area.isTrigger = true;
    TreasureHuntSpot& treasure = spot.AddComponent<TreasureHuntSpot>();
    // The id is the object's name, so names must differ between spots; two hunts given the same
    // name would share ids.
    treasure.id = spot.name;
    treasure.image = engine::Ref<engine::SpriteRenderer>(&mark);
    treasure.collider = engine::Ref<engine::Collider2D>(&area);
    treasure.holeTemplate = GardenHoleTemplate;
    // Each entry is an item, an amount and its share of the draw; the two shares of 0.5 add up to
    // 1.
    treasure.rewardsNormal = {{FindItem(TreasureHuntSpot::CoinsItemId), CoinsPrize, 0.5f},
                              {FindItem(BeachGemItemId), 1, 0.5f}};
    return treasure;
}

} // namespace

void AddTreasureHunt(engine::Scene& scene, const std::string& name, const std::vector<engine::Vector3>& spots,
                     int maxSpotsActive) {
    engine::Object& zone = scene.CreateObject(name + "Hunt");
    zone.SetActive(false);
    TreasureHuntController& hunt = zone.AddComponent<TreasureHuntController>();
    hunt.maxSpotsActive = maxSpotsActive;
    // For the name "Beach" and three positions this gives Beach, Beach2 and Beach3. The order of
    // the positions therefore decides the ids, and moving one within the list gives its place
    // another id.
    for (std::size_t i = 0; i < spots.size(); ++i)
        hunt.treasureHuntSpots.emplace_back(
            &AddSpot(zone, i == 0 ? name : name + std::to_string(i + 1), spots[i]));
    zone.SetActive(true);
}

} // namespace content
