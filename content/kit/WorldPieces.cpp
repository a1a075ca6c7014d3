/*
 * Assembles the shared pieces of the game's scenes: gates, walls, props, cameras, lights, sounds,
 * view canvases and the templates spawned at run time. Room, gate and connector data go into the
 * resource store first, and the scene builders then load them back by the same paths, so
 * registration has to come before building. Several builders create an object inactive, add and
 * wire its components, and activate it last, so that the components come alive with their fields
 * filled. Template names are kept in one list for the whole process, beside the registry each
 * runtime has.
 */
#include "content/kit/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PropArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/SoundTable.h"
#include "content/kit/ScenesUi.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioId.h"
#include "foundation/audio/AudioPlayerAmbient.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/MenuStopper.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UITweener.h"
#include "foundation/ui/ZadMenuBlocker.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/DestroyOnTime.h"
#include "foundation/util/OptimizerByDistanceManager.h"
#include "foundation/util/WorldButton.h"
#include "player/PlayerController.h"
#include "player/camera/CameraShake.h"
#include "player/camera/FollowPlayerCamera.h"
#include "player/camera/GivePlayerReferenceToCamera.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "player/touch/DestroyComponentOnNonMobile.h"
#include "player/touch/DestroyObjectOnNonMobile.h"
#include "player/touch/EnableComponentOnMobile.h"
#include "player/touch/InstantiateOnMobile.h"
#include "tower/blocks/Door.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/hours/AutomaticLamp.h"
#include "world/hours/BellController.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeControlledLight.h"
#include "world/scenery/DepthSort.h"
#include "world/travel/TeleportWindowController.h"
#include "world/views/RelaxationView.h"
#include <algorithm>
#include <memory>

namespace content {

// Storing in AddGateData and loading in AddGate and AddGatePad both build their key here, so the
// two sides cannot drift apart.
std::string GatePath(const char* gateId) {
    return std::string("Gates/") + gateId;
}

// Can be called again on the same object to change its look: the renderer and the depth sorter are
// reused if present, so no second one is added.
engine::SpriteRenderer& AddLook(engine::Object& object, std::string_view art, float feet) {
    engine::SpriteRenderer* look = object.GetComponent<engine::SpriteRenderer>();
    if (!look) look = &object.AddComponent<engine::SpriteRenderer>();
    look->sprite = art::Art(art);
    // Resets a tint set earlier, so colour the renderer after this call, through the reference it
    // returns.
    look->color = engine::Color::White();
    DepthSort* sort = object.GetComponent<DepthSort>();
    if (!sort) sort = &object.AddComponent<DepthSort>();
    sort->footOffset = feet;
    return *look;
}

// Adds no DepthSort, unlike AddLook: the picture keeps the fixed `order` it is given and does not
// sort by its feet.
engine::SpriteRenderer& AddPicture(engine::Object& parent, const std::string& name, const char* look,
                                   engine::Vector3 local, engine::Color colour, int order, float scale) {
    engine::Object& picture = parent.CreateChild(name);
    picture.transform.SetLocalPosition(local);
    picture.transform.SetLocalScale({scale, scale, 1.0f});
    engine::SpriteRenderer& renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art::Art(look);
    renderer.color = colour;
    renderer.sortingOrder = order;
    return renderer;
}

void AddGateArch(engine::Scene& scene, const std::string& name, engine::Vector3 base) {
    engine::Object& arch = scene.CreateObject(name);
    arch.transform.SetPosition(base);
    AddLook(arch, "Gate.Arch");
}

// `centre` is the middle of the box. AddProp differs: there the position is the thing's origin and
// the box is shifted to stand on its feet.
void AddWall(engine::Scene& scene, const std::string& name, engine::Vector3 centre, engine::Vector2 size) {
    engine::Object& wall = scene.CreateObject(name);
    wall.transform.SetPosition(centre);
    wall.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    wall.AddComponent<engine::BoxCollider2D>().size = size;
}

// The trigger is added beside a solid collider the object may already have, as on a view spot: the
// solid one blocks the hero, while this one lets him in and marks where he can interact. The
// caller attaches its action to the returned source.
InteractionSource& AddInteractable(engine::Object& object, engine::Vector2 size) {
    engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return object.AddComponent<InteractionSource>();
}

CollisionListener& AddArea(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                           engine::Vector2 size) {
    engine::Object& area = parent.CreateChild(name);
    area.transform.SetLocalPosition(offset);
    area.AddComponent<engine::BoxCollider2D>().size = size;
    return area.AddComponent<CollisionListener>();
}

// `inward` is a unit vector pointing out of the room into the passage. For a south gate it is (0,
// -1), which puts the activator 0.5 above the gate, the listener 0.6 below it and the spawn point
// 2.6 above it, back inside the room.
Gate& AddGate(engine::Scene& scene, const std::string& name, engine::Vector3 position, engine::Vector2 inward,
              const char* gateId, const char* connectedId) {
    engine::Object& root = scene.CreateObject(name);
    root.transform.SetPosition(position);
    // Stays inactive until the data, the listeners and the spawn point are set, so the gate does
    // not start with empty references.
    root.SetActive(false);
    CollisionListener& outer =
        AddArea(root, "GateActivator", {inward.x * -0.5f, inward.y * -0.5f, 0.0f}, {2.0f, 2.0f});
    // The inner strip lies across the way, whichever way that runs.
    const bool across = inward.x == 0.0f;
    // A vertical way gets a strip 2 wide and 0.6 deep, a sideways one 0.6 by 2. The test is for an
    // x of exactly zero, so pass an axis direction; a slanted one would count as sideways. Along
    // `inward` the activator covers -1.5 to 0.5 and this strip 0.3 to 0.9, so a hero walking out
    // meets the activator first and reaches the strip before leaving it.
    CollisionListener& inner = AddArea(root, "GateListener", {inward.x * 0.6f, inward.y * 0.6f, 0.0f},
                                       across ? engine::Vector2{2.0f, 0.6f} : engine::Vector2{0.6f, 2.0f});
    // Lies 1.1 units short of where the activator begins, so a hero set down here does not stand
    // at once in the gate he came through.
    engine::Object& spawn = root.CreateChild("SpawnPoint");
    spawn.transform.SetLocalPosition({inward.x * -2.6f, inward.y * -2.6f, 0.0f});

    Gate& gate = root.AddComponent<Gate>();
    gate.spawnPoint = engine::Ref<engine::Object>(&spawn);
    // `gateData` says which gate this is and `connectedGate` where it leads. Both are looked up in
    // the store, so both ids must be registered, including the one that belongs to the other room.
    gate.gateData = engine::Resources::Load<GateData>(GatePath(gateId));
    gate.connectedGate = engine::Resources::Load<GateData>(GatePath(connectedId));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    gate.gateActivatorListener = engine::Ref<CollisionListener>(&outer);
    gate.gateListener = engine::Ref<CollisionListener>(&inner);
    root.SetActive(true);
    return gate;
}

// A gate used by interacting instead of walking through: it has no activator, listener or spawn
// point, and the interaction calls ActivateGate directly.
void AddGatePad(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* gateId,
                const char* connectedId) {
    engine::Object& pad = scene.CreateObject(name);
    pad.transform.SetPosition(at);
    pad.SetActive(false);
    // The pad lies flat, so after AddLook it is moved to the ground layer, away from the things
    // that stand upright.
    AddLook(pad, "Hub.ReturnPad", -0.4f).sortingLayerName = "Ground";
    Gate& gate = pad.AddComponent<Gate>();
    gate.gateData = engine::Resources::Load<GateData>(GatePath(gateId));
    gate.connectedGate = engine::Resources::Load<GateData>(GatePath(connectedId));
    gate.connector = engine::Resources::Load<GateConnector>(GateConnectorPath);
    AddInteractable(pad, {1.6f, 1.2f})
        .InteractionReceived.Bind(engine::Ref<Gate>(&gate), &Gate::ActivateGate);
    pad.SetActive(true);
}

engine::VirtualCamera& AddRoomAndCameras(engine::Scene& scene, const char* roomPath,
                                         engine::Color background) {
    engine::Object& cameraObject = AddMainCamera(scene, background);
    // The real camera and the follow camera get the same size, so the zoom does not change when
    // the brain applies the follow camera's view.
    cameraObject.GetComponent<engine::Camera>()->orthographicSize = GameplayViewSize;
    cameraObject.AddComponent<engine::CameraBrain>();
    engine::Object& rig = scene.CreateObject("PrincipalVCam");
    rig.tag = "PrincipalVCam";
    engine::VirtualCamera& follow = rig.AddComponent<engine::VirtualCamera>();
    follow.orthographicSize = GameplayViewSize;
    // The hero may not exist yet when the scene is built. The follow target then stays unset, and
    // the component added next supplies it once he is registered.
    if (PlayerController* hero = PlayerController::Instance()) follow.SetFollow(&hero->GetObject());
    // The rig finds the hero again whenever he is registered anew, and the view shakes when the earth does.
    rig.AddComponent<GivePlayerReferenceToCamera>().cam = engine::Ref<engine::VirtualCamera>(&follow);
    rig.AddComponent<FollowPlayerCamera>();
    cameraObject.AddComponent<CameraShake>();

    engine::Object& roomObject = scene.CreateObject("Room");
    // Inactive until its data and camera are assigned, so the room does not start up without them.
    roomObject.SetActive(false);
    Room& room = roomObject.AddComponent<Room>();
    room.roomData = engine::Resources::Load<RoomData>(roomPath);
    room.gameData = engine::Resources::Load<GameData>(GameDataPath);
    room.roomCamera = &follow;
    room.usePlayerAsTarget = true;
    roomObject.SetActive(true);
    return follow;
}

void AddGateData(engine::ResourceStore& store, const char* gateId, const char* roomPath) {
    const std::string path = GatePath(gateId);
    // The first registration wins: a later call with the same gate and another room changes
    // nothing.
    if (store.Contains(path)) return;
    auto gate = std::make_shared<GateData>();
    gate->name = gateId;
    gate->gateId = gateId;
    // Reads the room back from the store, so it has to be added under `roomPath` before its gates.
    // RegisterZoneRoom keeps that order.
    gate->roomData = store.Load<RoomData>(roomPath);
    store.Add(path, gate);
}

std::string RoomPath(const char* sceneName) {
    return std::string("Rooms/") + sceneName;
}

// Works backwards from the arrival point to the zone's origin, so that the landing column and row
// fall exactly on `arrival`.
Zone ZoneAroundLanding(engine::Vector2 arrival) {
    return Zone{{arrival.x - LandingColumn, arrival.y - LandingRow}};
}

art::GroundMap FramedGround(const Zone& zone, const std::vector<std::string>& middle, char border, char way,
                            std::uint32_t seed) {
    art::GroundMap map;
    // The map begins one frame outside the zone, so the first cell of the middle part still lies
    // at the zone's own origin.
    map.origin = {zone.origin.x - static_cast<float>(FrameColumns),
                  zone.origin.y - static_cast<float>(FrameRows)};
    map.seed = seed;
    const int width = MiddleColumns + 2 * FrameColumns;
    const std::string full(static_cast<std::size_t>(width), border);
    // The road runs on a little into the frame, so the ways out look like ways out.
    std::string road = full;
    // Paints three cells: the road column and one on each side. Adding FrameColumns turns a column
    // of the zone into a column of the map.
    for (int c = -1; c <= 1; ++c)
        road[static_cast<std::size_t>(FrameColumns + static_cast<int>(Zone::RoadColumn) + c)] = way;
    // The two frame rows nearest the middle carry the road. With a frame of 5 rows, for instance,
    // these are rows 3 and 4 here, and rows 0 and 1 in the matching loop after the middle.
    for (int r = 0; r < FrameRows; ++r)
        map.rows.push_back(r >= FrameRows - 2 ? road : full);
    for (int r = 0; r < MiddleRows; ++r) {
        std::string row = full;
        // A row missing from `middle` counts as empty and ends up as plain border. The conditional
        // yields a temporary string, which the reference keeps alive for the rest of the loop
        // body.
        const std::string& drawn =
            r < static_cast<int>(middle.size()) ? middle[static_cast<std::size_t>(r)] : "";
        // Short rows are filled up with border and long ones cut at MiddleColumns, so the map is a
        // full rectangle however uneven the drawing is.
        for (int c = 0; c < MiddleColumns; ++c)
            row[static_cast<std::size_t>(FrameColumns + c)] =
                c < static_cast<int>(drawn.size()) ? drawn[static_cast<std::size_t>(c)] : border;
        map.rows.push_back(row);
    }
    // Mirrors the first loop: here the rows touching the middle come first, so the road is on rows
    // 0 and 1.
    for (int r = 0; r < FrameRows; ++r)
        map.rows.push_back(r < 2 ? road : full);
    return map;
}

void AddDistanceOptimizer(engine::Scene& scene) {
    scene.CreateObject("DistanceOptimizer").AddComponent<Optimization::OptimizerByDistanceManager>();
}

void AddOutdoorBasics(engine::Scene& scene, const char* sceneName, engine::Color background,
                      const char* dayMusic, const char* nightMusic) {
    // The room must already be stored under this path, as RegisterZoneRoom leaves it. The path is
    // a temporary string whose characters last just until the call returns, so the callee must not
    // keep the pointer.
    AddRoomAndCameras(scene, RoomPath(sceneName).c_str(), background);
    AddDistanceOptimizer(scene);
    AddDaylight(scene);
    AddDayNightMusic(scene, dayMusic, nightMusic);
}

void AddZoneWays(engine::Scene& scene, const Zone& zone, ZoneWay south, ZoneWay north) {
    // A null gate id means the zone is closed on this side: neither gate nor arch is built, and
    // RegisterZoneRoom stores no gate data for it.
    if (south.gateId) {
        AddGate(scene, "GateSouth", zone.At(Zone::RoadColumn, 1.0f), {0.0f, -1.0f}, south.gateId,
                south.connectedId);
        AddGateArch(scene, "GateSouthArch", zone.At(Zone::RoadColumn, -1.4f));
    }
    if (north.gateId) {
        // The two gates mirror each other: `inward` points up here and down in the south, so each
        // spawn point falls 2.6 units back towards the middle of the zone.
        AddGate(scene, "GateNorth", zone.At(Zone::RoadColumn, 17.0f), {0.0f, 1.0f}, north.gateId,
                north.connectedId);
        AddGateArch(scene, "GateNorthArch", zone.At(Zone::RoadColumn, 18.15f));
    }
}

void AddRoomData(engine::ResourceStore& store, const std::string& path, const char* sceneName) {
    // A room already stored is left as it is, so callers can register the same one repeatedly
    // without replacing data that gates refer to.
    if (store.Contains(path)) return;
    auto roomData = std::make_shared<RoomData>();
    roomData->name = sceneName;
    roomData->sceneName = sceneName;
    store.Add(path, roomData);
}

void AddGateConnector(engine::ResourceStore& store) {
    // One connector is shared by the gates built here, since AddGate and AddGatePad load it from
    // this single path. Replacing it would leave gates built earlier holding the old one.
    if (store.Contains(GateConnectorPath)) return;
    auto connector = std::make_shared<GateConnector>();
    connector->name = "GateConnector";
    store.Add(GateConnectorPath, connector);
}

void RegisterZoneRoom(engine::ResourceStore& store, const char* sceneName, ZoneWay south, ZoneWay north) {
    const std::string path = RoomPath(sceneName);
    // The room goes in first because AddGateData loads it by the same path.
    AddRoomData(store, path, sceneName);
    AddGateConnector(store);
    // Stores this room's own gates, not the ones they connect to. Those come from registering the
    // room on the other side, which also has to happen before a scene with a gate between the two
    // is built.
    for (const ZoneWay& way : {south, north})
        if (way.gateId) AddGateData(store, way.gateId, path.c_str());
}

engine::Object& AddProp(engine::Scene& scene, const std::string& name, std::string_view art,
                        engine::Vector3 at, engine::Vector2 solid, float feet) {
    engine::Object& thing = scene.CreateObject(name);
    thing.transform.SetPosition(at);
    AddLook(thing, art, feet);
    // A `solid` with no width makes a prop the hero can walk through: it gets neither body nor
    // collider.
    if (solid.x > 0.0f) {
        thing.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        engine::BoxCollider2D& foot = thing.AddComponent<engine::BoxCollider2D>();
        foot.size = solid;
        // Lifts the box by half its height and lowers it by `feet`, so its bottom edge rests on
        // the foot line used for sorting. With a height of 0.5 and `feet` of 0.2 the offset is
        // 0.05, and the box reaches from -0.2 to 0.3.
        foot.offset = {0.0f, solid.y * 0.5f - feet};
    }
    return thing;
}

CollisionListener& AddHeroArea(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                               engine::Vector2 size, std::function<void()> entered,
                               std::function<void()> left) {
    engine::Object& area = parent.CreateChild(name);
    area.transform.SetLocalPosition(offset);
    engine::BoxCollider2D& box = area.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    CollisionListener& listener = area.AddComponent<CollisionListener>();
    // The handlers keep copies of the callbacks, so whatever those capture has to live as long as
    // the area. An empty callback is allowed and skipped, and colliders whose object lacks the
    // "Player" tag are ignored.
    listener.TriggerEnter.AddListener([entered](engine::Collider2D& other) {
        if (entered && other.GetObject().CompareTag("Player")) entered();
    });
    listener.TriggerExit.AddListener([left](engine::Collider2D& other) {
        if (left && other.GetObject().CompareTag("Player")) left();
    });
    return listener;
}

engine::ParticleSystem& AddParticles(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                                     engine::Color color, float rate, float speed, float lifetime,
                                     bool playing) {
    engine::Object& holder = parent.CreateChild(name);
    holder.transform.SetLocalPosition(offset);
    engine::ParticleSystem& effect = holder.AddComponent<engine::ParticleSystem>();
    effect.startColor = color;
    // A default for small sparks. Callers wanting another size, duration or looping change it on
    // the returned system, as the smoke template does.
    effect.startSize = 0.1f;
    effect.rateOverTime = rate;
    effect.startSpeed = speed;
    effect.startLifetime = lifetime;
    effect.playOnAwake = playing;
    return effect;
}

// Makes a new object on each call and does not put it in the store, so two sounds with the same id
// are equal by `id` but not by pointer.
std::shared_ptr<AudioId> SoundId(const char* id) {
    auto sound = std::make_shared<AudioId>();
    sound->name = id;
    sound->id = id;
    return sound;
}

void AddAmbience(engine::Scene& scene, const char* soundId) {
    engine::Object& ambience = scene.CreateObject("Ambience");
    // The player is given its sound and its source before the object is activated, so it does not
    // start with neither.
    ambience.SetActive(false);
    ambience.AddComponent<engine::AudioSource>().loop = true;
    AudioSourceController& source = ambience.AddComponent<AudioSourceController>();
    AudioPlayerAmbient& player = ambience.AddComponent<AudioPlayerAmbient>();
    player.audioId = SoundId(soundId);
    player.audioSource = engine::Ref<AudioSourceController>(&source);
    ambience.SetActive(true);
}

ViewParts AddViewCanvas(engine::Scene& scene, RelaxationView& view, engine::Object& canvas,
                        std::string_view art) {
    (void)scene;
    ViewParts parts;
    parts.canvas = &canvas;
    engine::Object& picture = AddFullScreenImage(canvas, "ViewPicture", engine::Color::White());
    picture.GetComponent<engine::ui::Image>()->sprite = art::Art(art);
    // While the view shows, the menus stay shut.
    picture.AddComponent<ZadMenuBlocker>();
    picture.AddComponent<UITweener>();
    canvas.AddComponent<MenuStopper>();
    picture.SetActive(false);
    parts.picture = &picture;
    // Added after the picture so that it lies over it. It is black but starts inactive and fully
    // transparent, and the view gets its canvas group to fade with.
    engine::Object& cover = AddFullScreenImage(canvas, "ViewCover", {0.0f, 0.0f, 0.0f, 1.0f});
    engine::ui::CanvasGroup& fade = cover.AddComponent<engine::ui::CanvasGroup>();
    fade.SetAlpha(0.0f);
    cover.SetActive(false);
    view.canvasLoadingScreen = engine::Ref<engine::ui::CanvasGroup>(&fade);
    // The stars come out one by one over the picture, from the left.
    engine::Object& stars = picture.CreateChild("Stars");
    stars.AddComponent<engine::ui::RectTransform>();
    for (int i = 0; i < 9; ++i) {
        engine::Object& star = stars.CreateChild("Star" + std::to_string(i + 1));
        engine::ui::RectTransform& rect = star.AddComponent<engine::ui::RectTransform>();
        // Positions are fractions of the picture: the nine stars run from 0.06 to 0.94 across its
        // width, so they keep their places at other screen sizes.
        const float x = 0.06f + 0.11f * static_cast<float>(i);
        // (i * 5) % 4 gives 0, 1, 2, 3 and then repeats, so the heights step through 0.72, 0.77,
        // 0.82 and 0.87 and the stars do not form a straight line.
        const float y = 0.72f + 0.05f * static_cast<float>((i * 5) % 4);
        // With both anchors on one point the star does not stretch with its parent, and
        // `sizeDelta` is simply its size.
        rect.anchorMin = rect.anchorMax = {x, y};
        rect.sizeDelta = {6.0f, 6.0f};
        star.AddComponent<engine::ui::Image>().color = {1.0f, 0.97f, 0.8f, 1.0f};
        star.SetActive(false);
    }
    view.stars = engine::Ref<engine::Object>(&stars);
    // Each view gets a material of its own, so changing the sky of one does not affect another.
    auto sky = std::make_shared<engine::Material>();
    sky->name = "NightCycle";
    view.matNightCycle = sky;
    view.transitionDuration = 1.0f;
    return parts;
}

void AddViewSpot(engine::Scene& scene, RelaxationView& view, engine::Vector3 at, std::string_view look) {
    engine::Object& spot = AddProp(scene, "ViewSpot", look, at, {1.0f, 0.5f});
    const engine::Ref<RelaxationView> viewRef(&view);
    // The trigger is 1.6 wide and the solid foot 1.0, which leaves 0.3 on each side where the hero
    // can stand and interact. The reference is tested at the time of use, in case the view is gone
    // while the spot remains.
    AddInteractable(spot, {1.6f, 1.6f}).InteractionReceived.AddListener([viewRef] {
        if (viewRef) viewRef->ShowASMR();
    });
}

// The builders capture nothing and run later, each time on the fresh root of a spawned copy, so
// art and components are made per copy. The names have to match those the spawning code asks for.
void RegisterBlockerTemplates(engine::Runtime& runtime) {
    AddTemplate(runtime, TapHintTemplate, [](engine::Object& root) {
        engine::SpriteRenderer& look = root.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Fx.Footprint");
        look.sortingLayerName = "Foreground";
    });
    AddTemplate(runtime, BlockerRockTemplate, [](engine::Object& root) {
        AddLook(root, "Rock.Full");
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        root.AddComponent<engine::BoxCollider2D>().size = {1.6f, 0.8f};
    });
    AddTemplate(runtime, SongStatueTemplate, [](engine::Object& root) {
        // The solid part is on the root, and the picture with its animator on a child. Breaking
        // the statue therefore changes its look alone; the collider stays until other code removes
        // it or the root.
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
        root.AddComponent<engine::BoxCollider2D>().size = {1.6f, 0.8f};
        engine::Object& body = root.CreateChild("Statue");
        AddLook(body, "SongStatue", 0.0f);
        auto states = std::make_shared<engine::AnimatorController>();
        states->name = "SongStatue";
        states->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
        states->AddState("Standing").sprites = {engine::SpriteTrack::Evenly({art::Art("SongStatue")})};
        states->AddState("Broken").sprites = {engine::SpriteTrack::Evenly({art::Art("SongStatue.Broken")})};
        // No transition leads out of "Broken", so a broken statue stays broken. The trigger's name
        // must be spelled exactly as the code that sets it spells it.
        states->AddAnyStateTransition("Broken").conditions.push_back(
            {"Explote", engine::AnimatorConditionMode::If, 0.0f});
        states->defaultState = "Standing";
        engine::Animator& animator = body.AddComponent<engine::Animator>();
        animator.controller = states;
        // Finds the renderer AddLook put on the body, so that call has to come before this one.
        animator.spriteRenderer =
            engine::Ref<engine::SpriteRenderer>(body.GetComponent<engine::SpriteRenderer>());
    });
    AddTemplate(runtime, SmokeTemplate, [](engine::Object& root) {
        engine::ParticleSystem& smoke =
            AddParticles(root, "Smoke", {0.0f, 0.5f, 0.0f}, {0.85f, 0.85f, 0.8f, 0.8f}, 40.0f, 1.5f, 0.8f);
        smoke.startSize = 0.3f;
        // 0.6 seconds at 40 a second makes about 24 puffs, and the last, living 0.8 seconds, is
        // gone after 1.4. The object removes itself at 1.5, so shorten that only together with
        // these times.
        smoke.duration = 0.6f;
        smoke.looping = false;
        root.AddComponent<DestroyOnTime>().Timer = 1.5f;
    });
}

Door& AddStoneDoor(engine::Scene& scene, const std::string& name, engine::Vector3 at, engine::Vector2 solid) {
    engine::Object& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    // Inactive until the door knows its leaf, so it does not start without one.
    root.SetActive(false);
    engine::Object& frame = root.CreateChild("Frame");
    AddLook(frame, "StoneDoor.Open", 0.0f);
    // The shut leaf stands in the same place as the open frame, with the body and collider on it.
    // Deactivating the leaf removes picture and obstacle together and leaves the open frame to be
    // seen.
    engine::Object& shut = root.CreateChild("Shut");
    AddLook(shut, "StoneDoor.Shut", -0.05f);
    shut.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    shut.AddComponent<engine::BoxCollider2D>().size = solid;
    Door& door = root.AddComponent<Door>();
    door.doorObject = engine::Ref<engine::Object>(&shut);
    // The same leaf goes into the single field and into the list, so code reading either one finds
    // it.
    door.doorObjects = {engine::Ref<engine::Object>(&shut)};
    root.SetActive(true);
    return door;
}

// The post the balloon is called from; it stands in for the wind song, which calls it in the game.
void AddBalloonStop(engine::Scene& scene, const std::string& name, engine::Vector3 position) {
    engine::Object& stop = scene.CreateObject(name);
    stop.transform.SetPosition(position);
    AddLook(stop, "BalloonPost", 0.2f);
    auto call = [] {
        // The hub is looked up at each call, not when the post is built, so the post also works if
        // the hub appears later. With no hub or no travel window the call does nothing.
        GameController* hub = GameController::Instance();
        TeleportWindowController* travel = hub ? hub->teleportController.Get() : nullptr;
        if (!travel) return;
        // The window's object is switched on before the hub is told to open it, because it may
        // have been inactive until then.
        travel->GetObject().SetActive(true);
        hub->OpenTeleportWindow();
    };
    AddInteractable(stop, {1.2f, 1.2f}).InteractionReceived.AddListener(call);
    // On a phone the post is tapped; elsewhere the tap does nothing and its hint goes.
    engine::Object& tap = stop.CreateChild("TapArea");
    // Two units tall and centred one unit up, the tap area covers the post from its base to a
    // height of 2; the hint floats above it at 2.6.
    tap.transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::BoxCollider2D& tapArea = tap.AddComponent<engine::BoxCollider2D>();
    tapArea.size = {1.0f, 2.0f};
    tapArea.isTrigger = true;
    WorldButton& button = tap.AddComponent<WorldButton>();
    button.MouseReleased.AddListener(call);
    // Starts disabled, and the two components below settle it by platform: one enables the button
    // on mobile, the other removes it elsewhere.
    button.SetEnabled(false);
    tap.AddComponent<EnableComponentOnMobile>().component = engine::Ref<engine::Component>(&button);
    tap.AddComponent<DestroyComponentOnNonMobile>().component = engine::Ref<engine::Component>(&button);
    engine::Object& hint = stop.CreateChild("TapHint");
    hint.transform.SetLocalPosition({0.0f, 2.6f, 0.0f});
    hint.AddComponent<DestroyObjectOnNonMobile>();
    hint.AddComponent<InstantiateOnMobile>().templateName = TapHintTemplate;
}

void AddLamp(engine::Scene& scene, engine::Vector3 position) {
    engine::Object& lamp = scene.CreateObject("Lamp");
    lamp.transform.SetPosition(position);
    engine::SpriteRenderer& look = AddLook(lamp, "Lamp.Off", 0.1f);
    engine::Object& glow = lamp.CreateChild("LampLight");
    glow.transform.SetLocalPosition({0.0f, 2.1f, 0.0f});
    engine::Light2D& bulb = glow.AddComponent<engine::Light2D>();
    bulb.color = {1.0f, 0.85f, 0.5f, 1.0f};
    bulb.pointLightInnerRadius = 0.5f;
    bulb.pointLightOuterRadius = 4.0f;
    // Dark at first, to match the "Lamp.Off" picture, until an hour event says otherwise.
    glow.SetActive(false);
    AutomaticLamp& hours = lamp.AddComponent<AutomaticLamp>();
    hours.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // The night crosses midnight, so it is given as two intervals that each run upwards.
    hours.turnOnIntervals = {{18.0f, 23.0f}, {0.0f, 6.0f}};
    const engine::Ref<engine::Object> light(&glow);
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    // The handlers hold references by value, because the locals are gone when an hour changes, and
    // test them before use. They set a state instead of toggling it, so repeated events within one
    // interval do no harm.
    hours.HourChangedInsideInterval.AddListener([light, lookRef] {
        if (light) light->SetActive(true);
        if (lookRef) lookRef->sprite = art::Art("Lamp.On");
    });
    hours.HourChangedOutsideInterval.AddListener([light, lookRef] {
        if (light) light->SetActive(false);
        if (lookRef) lookRef->sprite = art::Art("Lamp.Off");
    });
}

void AddDaylight(engine::Scene& scene, const std::string& name) {
    engine::Object& sky = scene.CreateObject(name);
    engine::Light2D& light = sky.AddComponent<engine::Light2D>();
    // A global light colours the whole scene evenly, so it serves as the sky; the component added
    // next changes its colour with the hour.
    light.lightType = engine::Light2DType::Global;
    TimeControlledLight& day = sky.AddComponent<TimeControlledLight>();
    day.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // Dawn, noon, dusk, night: each colour is reached at 0, 6, 12 and 18 o'clock in turn.
    day.dayColors = {{1.0f, 0.75f, 0.6f, 1.0f},
                     {1.0f, 1.0f, 1.0f, 1.0f},
                     {0.9f, 0.6f, 0.55f, 1.0f},
                     {0.25f, 0.3f, 0.55f, 1.0f}};
    day.lights = {engine::Ref<engine::Light2D>(&light)};
}

namespace {

// Created on first use and kept until the program ends, which makes it usable however early a
// caller registers a template. The sound source's name is in the list from the start.
std::vector<std::string>& Templates() {
    static std::vector<std::string> names = {SfxSourceTemplate};
    return names;
}

} // namespace

void AddTemplate(engine::Runtime& runtime, const std::string& name,
                 std::function<void(engine::Object&)> builder) {
    std::vector<std::string>& names = Templates();
    // The list and the registry are checked separately because the list is shared by all runtimes:
    // a second runtime finds the name already listed but still needs the template registered.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The first builder under a name stays; a later one is dropped without notice.
    if (!runtime.HasTemplate(name)) runtime.RegisterTemplate(name, std::move(builder));
}

// Gives the live list, not a copy. A later AddTemplate can grow it, so do not hold iterators or
// add templates while looping over it.
const std::vector<std::string>& TemplateNames() {
    return Templates();
}

BellController& AddBellSwing(engine::Object& bell, const char* name, int tolls) {
    auto swings = std::make_shared<engine::AnimatorController>();
    swings->name = name;
    swings->AddParameter("RingBell", engine::AnimatorParameterType::Trigger);
    swings->AddParameter("StopBell", engine::AnimatorParameterType::Trigger);
    swings->AddState("Still").sprites = {engine::SpriteTrack::Evenly({art::Art("Bell.Still")})};
    swings->AddState("Ringing", 0.8f, true).sprites = {
        engine::SpriteTrack::Evenly(art::ArtFrames("Bell.Swing", art::BellSwingFrames))};
    // Can start from any state, whereas the stop below acts from "Ringing" alone. Nothing else
    // ends the ringing, so code that sets "RingBell" must set "StopBell" afterwards.
    swings->AddAnyStateTransition("Ringing").conditions.push_back(
        {"RingBell", engine::AnimatorConditionMode::If, 0.0f});
    swings->AddTransition("Ringing", "Still")
        .conditions.push_back({"StopBell", engine::AnimatorConditionMode::If, 0.0f});
    engine::Animator& animator = bell.AddComponent<engine::Animator>();
    animator.controller = swings;
    BellController& ringer = bell.AddComponent<BellController>();
    ringer.BellAnimator = engine::Ref<engine::Animator>(&animator);
    ringer.numberOfTolls = tolls;
    return ringer;
}

HouseTimeController& AddTimedHouse(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                   engine::Vector2 wallSize) {
    engine::Object& house = scene.CreateObject(name);
    house.transform.SetPosition(at);
    AddLook(house, "House.Red");
    // Makes the house and its door sort as one thing. The door has no depth sorting of its own and
    // would otherwise be ordered against the scene separately from the house.
    house.AddComponent<engine::SortingGroup>();
    // The wall is an object of the scene, not a child of the house, so moving the house later
    // leaves it behind. Its centre is one unit above the house's origin.
    AddWall(scene, name + "Wall", at + engine::Vector3{0.0f, 1.0f, 0.0f}, wallSize);
    engine::Object& door = house.CreateChild("Door");
    door.transform.SetLocalPosition({-0.4f, 0.0f, 0.0f});
    door.AddComponent<engine::SpriteRenderer>().sprite = art::Art("Door");
    TweenUtilities& swing = door.AddComponent<TweenUtilities>();
    TweenSettings turn;
    turn.tweenType = TweenType::Rotation;
    turn.useTransformValuesAsInitial = true; // a door caught mid-swing turns on from where it is
    // The stored turn ends in the open position, a rotation about the vertical axis that makes the
    // flat door seem to swing.
    turn.endValue = {0.0f, HouseTimeController::OpenAngle, 0.0f};
    turn.tweenDuration = 0.6f;
    swing.tweens.push_back(std::move(turn));
    HouseTimeController& hours = house.AddComponent<HouseTimeController>();
    hours.door = engine::Ref<TweenUtilities>(&swing);
    return hours;
}

WayPoint& AddWayPoints(engine::Object& holder, const std::string& name,
                       std::initializer_list<engine::Vector3> points) {
    WayPoint& path = holder.AddComponent<WayPoint>();
    int index = 0;
    for (engine::Vector3 at : points) {
        // Points are numbered from 0 in the order given, so a path named "Patrol" gets
        // "PatrolPoint0", "PatrolPoint1" and so on, and `waypoints` keeps that order. An empty
        // list gives a path without points.
        engine::Object& point = holder.CreateChild(name + "Point" + std::to_string(index++));
        // Sets the world position although the point is a child: callers pass places in the scene,
        // not offsets, and the points move along if the holder is moved later.
        point.transform.SetPosition(at);
        path.waypoints.emplace_back(&point);
    }
    return path;
}

WayPoint& AddWalkTo(engine::Object& parent, const std::string& name, engine::Vector3 to) {
    // The path gets a child object of its own, so one parent can carry several walks, each with a
    // WayPoint holding its single goal.
    return AddWayPoints(parent.CreateChild(name), name, {to});
}

} // namespace content
