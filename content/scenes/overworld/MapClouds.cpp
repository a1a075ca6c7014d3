#include "content/scenes/overworld/MapClouds.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "screens/map/UnlockZoneTrigger.h"

namespace content {

namespace {

// The balloon's stop itself, clear of the road and of the landing beside it: the zones the map shows
// unlocked are the balloon's destinations, so a zone unlocks when the hero first walks up to its post.
constexpr float AreaColumn = LandingColumn - 2.5f;
constexpr engine::Vector2 AreaSize{1.2f, 2.2f};

} // namespace

void AddUnlockZoneTrigger(engine::Scene& scene, const Zone& zone, Enums::MapZones which) {
    engine::Object& spot = scene.CreateObject("UnlockZoneTrigger");
    spot.transform.SetPosition(zone.At(AreaColumn, LandingRow));
    engine::BoxCollider2D& area = spot.AddComponent<engine::BoxCollider2D>();
    area.size = AreaSize;
    area.isTrigger = true;
    spot.AddComponent<UnlockZoneTrigger>().zone = which;
}

} // namespace content
