/*
 * Gathers the village's story set pieces behind one call, and builds the night ghost here itself.
 * The ghost is two objects: a cyclic path of waypoints and a moving body with a separate child for
 * its picture. Movement carries the body along the path, while GhostPath holds the path and the
 * picture.
 */
#include "content/scenes/overworld/StoryTriggers.h"
#include "content/scenes/overworld/DorothyScenes.h"
#include "content/scenes/overworld/FatherArrival.h"
#include "content/scenes/overworld/StarAndEpilogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include "quests/triggers/GhostPath.h"

namespace content {

namespace {

std::shared_ptr<engine::Sprite> Standing(const char* look) {
    return art::Art(art::FrameName(look, "Idle", art::Facing::Down, 0));
}

// A pale shape that drifts round the square all day and is seen from nine at night.
void AddNightGhost(engine::Scene& scene) {
    // The corners go round a rectangle 12 wide and 2 high, listed in walking order; swapping two
    // would send the ghost across the middle. Its start position is the first of them.
    const engine::Vector3 corners[] = {
        {-6.0f, -3.0f, 0.0f}, {6.0f, -3.0f, 0.0f}, {6.0f, -5.0f, 0.0f}, {-6.0f, -5.0f, 0.0f}};
    engine::Object& walk = scene.CreateObject("GhostWalk");
    WayPoint& path = walk.AddComponent<WayPoint>();
    path.isCyclic = true;
    for (const engine::Vector3& corner : corners) {
        engine::Object& point = walk.CreateChild("GhostPoint");
        point.transform.SetPosition(corner);
        path.waypoints.emplace_back(&point);
    }
    engine::Object& ghost = scene.CreateObject("NightGhost");
    // Kept inactive while it is put together, so its components do not start before the body, path
    // and picture they refer to are set.
    ghost.SetActive(false);
    ghost.transform.SetPosition(corners[0]);
    engine::Rigidbody2D& body = ghost.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& mover = ghost.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.velocity = 0.8f;
    // The picture is a child of its own, so it can be switched without touching the body that
    // walks the path.
    engine::Object& visual = ghost.CreateChild("GhostVisual");
    engine::SpriteRenderer& look = visual.AddComponent<engine::SpriteRenderer>();
    look.sprite = Standing("Owl");
    // An alpha of 0.45 lets the ground show through the borrowed villager sprite.
    look.color = {0.8f, 0.9f, 1.0f, 0.45f};
    look.sortingOrder = 5;
    path.SetTarget(mover);
    GhostPath& haunt = ghost.AddComponent<GhostPath>();
    haunt.ghostPath = engine::Ref<WayPoint>(&path);
    haunt.ghostVisual = engine::Ref<engine::Object>(&visual);
    ghost.SetActive(true);
}

} // namespace

void AddVillageStoryTriggers(engine::Scene& scene) {
    AddDorothyPresentation(scene);
    AddFatherArrival(scene);
    AddGoldenStar(scene);
    AddNightGhost(scene);
}

} // namespace content
