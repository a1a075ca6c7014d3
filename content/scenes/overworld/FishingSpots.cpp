/*
 * Builds the two fishing places from one shared recipe: a shore trigger, three rod rigs, a reward
 * table for each rod and fish shapes in the water. A Spot carries what differs between lake and
 * beach. The shared step hands the area back switched off, because the beach still has to attach
 * its release cinematics and their listeners; each caller switches its area on last. At the beach
 * a catch event leads to the area's cinematic, and the end of either release track leads back to
 * the area to close it.
 */
#include "content/scenes/overworld/FishingSpots.h"
#include "activities/fishing/FishMovement.h"
#include "activities/fishing/FishesNPCReleasedController.h"
#include "activities/fishing/FishingArea.h"
#include "activities/fishing/FishingRod.h"
#include "activities/fishing/Hook.h"
#include "activities/fishing/LookAtTarget.h"
#include "content/data/FishingTables.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubWorld.h"

namespace content {

namespace {

// Both points are world positions made by the zone, and both sizes are full widths and heights
// around their point, not half extents.
struct Spot {
    const char* name;
    engine::Vector3 standAt;   // where the hero stands to fish
    engine::Vector2 standSize; // the shore he may stand on
    engine::Vector3 waterAt;   // the middle of the water the hook lands in
    engine::Vector2 waterSize;
    bool beach;
};

constexpr engine::Color LineInk{0.92f, 0.94f, 0.96f, 0.9f};
constexpr engine::Color Foam{0.9f, 0.97f, 1.0f, 0.9f};

engine::SpriteRenderer& Picture(engine::Object& object, const char* art, int order) {
    engine::SpriteRenderer& look = AddLook(object, art);
    look.sortingOrder = order;
    return look;
}

// One rod rig, put away under the area until the hero takes it in hand.
FishingRod& AddRig(engine::Object& area, const std::string& name, int rodItemId) {
    engine::Object& root = area.CreateChild(name);
    FishingRod& rig = root.AddComponent<FishingRod>();
    rig.itemId = rodItemId;
    // Kept so the rig can go back under the area after it has been in the hero's hand.
    rig.originalParent = &area.transform;

    engine::Object& rod = root.CreateChild("Rod");
    Picture(rod, "Fishing.Rod", 1).sortingLayerName = "Foreground";
    rig.rod = engine::Ref<engine::Object>(&rod);
    engine::Object& tip = rod.CreateChild("Tip");
    tip.transform.SetLocalPosition({1.0f, 1.25f, 0.0f});
    rig.tip = &tip.transform;
    engine::Rigidbody2D& tipBody = tip.AddComponent<engine::Rigidbody2D>();
    // The tip carries the spring joint, so it needs a body; being kinematic, it is not moved by a
    // pull on the joint. The joint starts disabled and exerts nothing until it is enabled.
    tipBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::SpringJoint2D& spring = tip.AddComponent<engine::SpringJoint2D>();
    spring.SetEnabled(false);
    rig.joint = engine::Ref<engine::SpringJoint2D>(&spring);
    engine::Object& start = tip.CreateChild("HookStart");
    // Relative to the tip: 1.0 + 0.05 and 1.25 - 0.6 put the hook's start at (1.05, 0.65) in the
    // rod's space.
    start.transform.SetLocalPosition({0.05f, -0.6f, 0.0f});
    rig.hookStartPosition = &start.transform;
    engine::Object& target = root.CreateChild("HookTarget");
    target.transform.SetLocalPosition({1.6f, 0.0f, 0.0f});
    rig.hookTarget = &target.transform;

    engine::Object& hookObject = root.CreateChild("Hook");
    engine::Rigidbody2D& body = hookObject.AddComponent<engine::Rigidbody2D>();
    // No gravity and a static body hold the idle hook where it is placed; the body type has to
    // change before physics can move it.
    body.SetGravityScale(0.0f);
    body.SetBodyType(engine::RigidbodyType2D::Static);
    rig.hook = engine::Ref<engine::Rigidbody2D>(&body);
    Hook& hook = hookObject.AddComponent<Hook>();
    rig.hookController = engine::Ref<Hook>(&hook);
    engine::Object& outside = hookObject.CreateChild("Floating");
    Picture(outside, "Fishing.Hook", 2);
    hook.hookOutside = engine::Ref<engine::Object>(&outside);
    engine::Object& inside = hookObject.CreateChild("Submerged");
    Picture(inside, "Fx.HookUnder", 1);
    inside.SetActive(false);
    hook.hookInside = engine::Ref<engine::Object>(&inside);
    engine::Object& head = hookObject.CreateChild("HookHead");
    head.transform.SetLocalPosition({0.0f, 0.2f, 0.0f});
    rig.hookHead = &head.transform;
    engine::Object& picture = hookObject.CreateChild("HookPicture");
    // This object gets no renderer here; what is seen of the hook comes from Floating and
    // Submerged, of which only Floating starts switched on.
    rig.hookSprite = engine::Ref<engine::Object>(&picture);
    hook.hookShadow = engine::Ref<engine::ParticleSystem>(&AddParticles(
        hookObject, "Shadow", {0.0f, -0.1f, 0.0f}, {0.1f, 0.2f, 0.35f, 0.5f}, 6.0f, 0.1f, 0.8f, false));
    hook.bigSplash = engine::Ref<engine::ParticleSystem>(
        &AddParticles(hookObject, "BigSplash", {}, Foam, 30.0f, 1.4f, 0.5f, false));
    hook.hookBase = &target.transform;
    LookAtTarget& look = hookObject.AddComponent<LookAtTarget>();
    look.target = &tip.transform;
    hook.lookAtComponent = engine::Ref<LookAtTarget>(&look);
    rig.hookSplashParticles = engine::Ref<engine::ParticleSystem>(
        &AddParticles(hookObject, "Splash", {}, Foam, 20.0f, 1.0f, 0.4f, false));
    rig.dragParticles = engine::Ref<engine::ParticleSystem>(
        &AddParticles(hookObject, "Drag", {}, {0.8f, 0.9f, 1.0f, 0.7f}, 14.0f, 0.4f, 0.6f, false));
    rig.wavesParticles = engine::Ref<engine::ParticleSystem>(
        &AddParticles(hookObject, "Waves", {}, {0.7f, 0.85f, 1.0f, 0.6f}, 10.0f, 0.6f, 0.8f, false));

    engine::Object& lineObject = root.CreateChild("Line");
    engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startWidth = 0.05f;
    line.endWidth = 0.03f;
    line.startColor = LineInk;
    line.endColor = LineInk;
    line.sortingLayerName = "Foreground";
    rig.fishingLine = engine::Ref<engine::LineRenderer>(&line);
    rig.curveSegments = 12;
    // The line sags below the straight way while the hook hangs or floats, and runs taut with a catch.
    rig.downCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.2f}, {0.6f, 0.45f, 1.2f, 1.2f}, {1.0f, 1.0f, 2.0f, 0.0f}});
    // Leaves at slope 2 and arrives at slope 0.2, so it bows above the straight line: halfway
    // along it is at about 0.725 instead of 0.5. The stretched curve is that straight line.
    rig.upCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.2f, 0.0f}});
    rig.stretchedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return rig;
}

// Fish shapes under the surface, kept to the water by a rim they turn away from.
void AddSwimmingFish(engine::Object& area, const Spot& spot) {
    engine::Object& water = area.CreateChild("FishWater");
    water.transform.SetPosition(spot.waterAt);
    // The rim lies half a unit outside the water: the lake's 6 by 4 gives 3.5 and 2.5, the beach's
    // 3 by 1.5 gives 2.0 and 1.25.
    const float w = spot.waterSize.x / 2.0f + 0.5f;
    const float h = spot.waterSize.y / 2.0f + 0.5f;
    engine::EdgeCollider2D& rim = water.AddComponent<engine::EdgeCollider2D>();
    // An edge collider is an open chain, so the first corner is repeated to close the rim; without
    // it the left side would be missing.
    rim.points = std::vector<engine::Vector2>{{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
    for (int i = 0; i < 2; ++i) {
        engine::Object& fish = water.CreateChild("Fish" + std::to_string(i));
        // The two start in opposite quarters, one unit across and half a unit up or down from the
        // middle, which is inside the rim at both spots.
        fish.transform.SetLocalPosition({i == 0 ? -1.0f : 1.0f, i == 0 ? 0.5f : -0.5f, 0.0f});
        FishMovement& swim = fish.AddComponent<FishMovement>();
        swim.viewDistance = 0.8f;
        swim.spriteRenderers.emplace_back(&Picture(fish, "Shadow.Fish", -5));
    }
}

// Returns the area still inactive, so a caller can go on filling references before anything on it
// wakes. The catch templates are registered first, ahead of the lookup of the toy frog's template.
FishingArea& AddArea(engine::Scene& scene, const Spot& spot, const FishingTables& tables) {
    RegisterCatchTemplates(engine::Runtime::Current());
    engine::Object& object = scene.CreateObject(spot.name);
    object.transform.SetPosition(spot.standAt);
    object.SetActive(false);
    engine::BoxCollider2D& shore = object.AddComponent<engine::BoxCollider2D>();
    shore.size = spot.standSize;
    shore.isTrigger = true;
    FishingArea& area = object.AddComponent<FishingArea>();
    // A spot out in the zones is no tower floor: it keeps the floor in play, or walking past the lake
    // would send the tower's first visit to a floor 0 that has no room.
    const HubWorld* world = HubWorld::Current();
    area.RoomIndex = world ? world->GetRoomSaveIndex() : HubWorld::DefaultRoomSaveIndex;
    area.gameData = engine::Resources::Load<GameData>(GameDataPath);
    area.isItBeach = spot.beach;
    area.fishingAreaOrigin = spot.waterAt;
    area.fishingAreaSize = spot.waterSize;
    area.minFishingDuration = 2.0f;
    area.maxFishingDuration = 4.0f;
    area.towerIndex = ToyFrogTowerIndex;
    area.toyFrogTemplate = CatchTemplate(ToyFrogItemId);
    area.cane = engine::Ref<FishingRod>(&AddRig(object, "BasicRod", FishingArea::BasicRodId));
    area.normalCane = engine::Ref<FishingRod>(&AddRig(object, "NormalRod", FishingArea::NormalRodId));
    area.canePro = engine::Ref<FishingRod>(&AddRig(object, "ProRod", FishingArea::ProRodId));
    // Both rows are in rod order, basic, normal, pro, matching the three assignments that follow.
    // Only the row for this spot's water is filled; the other three tables stay as they were made.
    std::vector<FishingArea::Reward>* lake[3] = {&area.pricesBasicRodLake, &area.pricesNormalRodLake,
                                                 &area.pricesProRodLake};
    std::vector<FishingArea::Reward>* beach[3] = {&area.pricesBasicRodBeach, &area.pricesNormalRodBeach,
                                                  &area.pricesProRodBeach};
    std::vector<FishingArea::Reward>* const* into = spot.beach ? beach : lake;
    *into[0] = tables.basic;
    *into[1] = tables.normal;
    *into[2] = tables.pro;
    AddSwimmingFish(object, spot);
    return area;
}

// A release: its character's track plays while its object is active.
engine::PlayableDirector& AddRelease(engine::Object& parent, const char* name, double seconds) {
    engine::Object& cinematic = parent.CreateChild(name);
    cinematic.SetActive(false);
    engine::PlayableDirector& director = cinematic.AddComponent<engine::PlayableDirector>();
    auto track = std::make_shared<engine::TimelineAsset>();
    // The track has a length but no signals, so all it does is run for that time and then report
    // that it stopped.
    track->duration = seconds;
    director.playableAsset = track;
    return director;
}

} // namespace

void AddLakeFishing(engine::Scene& scene, const Zone& zone) {
    // In zone coordinates the shore reaches 0.6 either side of x 0, and the water runs from 2.5 to
    // 8.5 (5.5 plus or minus 3), which leaves 1.9 between them.
    const Spot spot{"LakeFishingArea",    zone.At(0.0f, 11.5f), {1.2f, 4.0f},
                    zone.At(5.5f, 11.5f), {6.0f, 4.0f},         false};
    engine::Object& object = AddArea(scene, spot, LakeFishingTables()).GetObject();
    // The lake has no cinematic to attach, so its area goes live at once.
    object.SetActive(true);
}

void AddBeachFishing(engine::Scene& scene, const Zone& zone) {
    const Spot spot{"BeachFishingArea",    zone.At(22.0f, 15.0f), {3.0f, 2.0f},
                    zone.At(27.0f, 15.5f), {3.0f, 1.5f},          true};
    FishingArea& area = AddArea(scene, spot, BeachFishingTables());
    engine::Object& object = area.GetObject();

    // The fish character stays in the shallows once freed; the slug has no figure of its own yet.
    engine::Object& fishNpc = object.CreateChild("NPC_Fish");
    fishNpc.transform.SetPosition(zone.At(23.5f, 16.4f));
    fishNpc.transform.SetLocalScale({1.5f, 1.5f, 1.0f});
    AddLook(fishNpc, "Item.Fish.Bream");
    // Hidden at first; it is also listed with the release component as an object to enable once
    // the fish is unlocked.
    fishNpc.SetActive(false);
    area.fishNpc = engine::Ref<engine::Object>(&fishNpc);
    engine::PlayableDirector& fishRelease = AddRelease(object, "FishRelease", 3.0);
    area.cinematicObject = engine::Ref<engine::Object>(&fishRelease.GetObject());
    area.cutSceneDirector = engine::Ref<engine::PlayableDirector>(&fishRelease);
    engine::PlayableDirector& slugRelease = AddRelease(object, "SlugRelease", 3.0);
    // For the slug only the object is handed over, while the fish's director is passed as well;
    // the slug's stop is still caught by the loop further down.
    area.cinematicObjectBabosa = engine::Ref<engine::Object>(&slugRelease.GetObject());
    FishesNPCReleasedController& released = object.AddComponent<FishesNPCReleasedController>();
    released.objToEnableFishUnlocked = {engine::Ref<engine::Object>(&fishNpc)};
    area.fishesNPCReleasedController = engine::Ref<FishesNPCReleasedController>(&released);

    // The first catch at the beach is the fish character itself, let go at once.
    const engine::Ref<FishingArea> areaRef(&area);
    // The listener holds a checked reference, so if the area is gone the event does nothing.
    area.FishCatched.AddListener([areaRef] {
        if (areaRef) areaRef->ShowCinematic();
    });
    // Both tracks share one ending, so whichever release has played hands control back to the
    // area.
    for (engine::PlayableDirector* director : {&fishRelease, &slugRelease})
        director->stopped.AddListener([areaRef](engine::PlayableDirector&) {
            if (areaRef) areaRef->EndCinematic();
        });
    // Last, so the area wakes with its cinematics, its release list and its listeners in place.
    object.SetActive(true);
}

} // namespace content
