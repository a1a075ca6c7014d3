/*
 * Registers the lake zone and builds its scene. RegisterLakeScene stores the room and gate data
 * and passes BuildLakeScene along as the builder; that function lays the ground first and then
 * calls one helper after another for the features. The drawn map and the object positions share
 * the columns and rows of LakeZone, so a change to the map has to be matched in the coordinates
 * given to LakeZone.At. Listeners capture an engine::Ref and test it before use. The song spot,
 * shallows and boulder are created inactive and switched on last, once their fields are set.
 */
#include "content/scenes/overworld/ScenesLake.h"
#include "content/scenes/overworld/OwlLakeScenes.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/FishingSpots.h"
#include "content/scenes/overworld/HanzoBookLesson.h"
#include "content/scenes/overworld/LakeBookRequest.h"
#include "content/scenes/overworld/ScenesLakeLibrary.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioPlayerGenericTarget.h"
#include "foundation/audio/AudioSimpleTool.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/ContactEvent.h"
#include "foundation/util/DialogueData.h"
#include "foundation/util/FadeRendererUtil.h"
#include "foundation/util/GameEntity.h"
#include "foundation/util/IndenticalParticles.h"
#include "foundation/util/KS_BubbleController.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "player/interaction/PlayerInteractionZone.h"
#include "player/tools/PushableObject.h"
#include "world/rewards/LakesSongReward.h"
#include "world/scenery/BridgeWaterEffect.h"
#include "world/scenery/RiverController.h"
#include "world/scenery/SplashesOnWater.h"
#include "world/seats/BenchSitting.h"
#include "world/weather/FogController.h"
#include <memory>

namespace content {

namespace {

// The lake west of the road, the stream east of it with its footbridge.
const Zone LakeZone = ZoneAroundLanding({0.0f, 0.0f});

// Nineteen strings of 31 characters. The first string is the north edge, while LakeZone.At counts
// rows from the south, so the string at index i is row 18 - i. The path over the stream is index
// 7, hence row 11, and the stream fills columns 24 and 25 on the rows beside it; AddStream puts
// the footbridge at (24.5, 11) to match. A character added or dropped in one string shifts
// everything to its right.
art::GroundMap LakeGround() {
    return FramedGround(LakeZone,
                        {
                            "tp..t....b.....=....t...~~..p.t", "......,,.......=........~~.....",
                            "..::::::.......=.....,..~~..b..", ".:~~~~~~::.....=........~~.....",
                            ":~~~~~~~~~:....=........~~..t..", ":~~~~~~~~~~:...=........~~.....",
                            ":~~~~~~~~~~:...=........~~.....", ":~~~~~~~~~~:...===========.....",
                            ":~~~~~~~~~~:...=........~~.....", ":~~~~~~~~~:....=.......~~......",
                            ".:~~~~~~~::....=.......~~..,,..", "..:::::::......=.......~~..,...",
                            "........,,.....=.......~~......", "..t....,.......=.......~~...p..",
                            "...............=.....b.~~......", "..b.....r......=.......~~..t...",
                            ".......t.......=.......~~......", "..p............=......t~~..b...",
                            "t.....a........=........~~...tp",
                        },
                        'T', '=', 11);
}

// A bench on the shore, looking over the water.
void AddShoreBench(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& bench = AddProp(scene, "ShoreBench", "Bench", at, {}, 0.2f);
    engine::Object& seat = bench.CreateChild("SitPoint");
    seat.transform.SetLocalPosition({0.0f, 0.2f, 0.0f});
    // The view sits three units west and two north of the bench, which leans the picture towards
    // the water. Its object starts inactive, so the camera plays no part until something switches
    // it on; BenchSitting gets it through benchCamera.
    engine::Object& view = bench.CreateChild("BenchCamera");
    view.transform.SetLocalPosition({-3.0f, 2.0f, 0.0f});
    view.AddComponent<engine::VirtualCamera>().orthographicSize = CloseUpViewSize;
    view.SetActive(false);
    BenchSitting& sitting = bench.AddComponent<BenchSitting>();
    sitting.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // A plain pointer into the SitPoint child, so that child has to live as long as BenchSitting
    // uses it.
    sitting.sitPoint = &seat.transform;
    sitting.benchCamera = engine::Ref<engine::Object>(&view);
    const engine::Ref<BenchSitting> sittingRef(&sitting);
    AddInteractable(bench, {1.6f, 0.8f}).InteractionReceived.AddListener([sittingRef] {
        if (!sittingRef) return;
        engine::Log::Info("Zad sits on the shore bench");
        sittingRef->PlayerSit();
    });
}

// The lake's song spot: the rain song played on the pier raises the sunken chest. The composer that
// plays songs comes later; the spot waits for it.
void AddSongSpot(engine::Scene& scene, engine::Vector3 at) {
    // Inactive while it is put together, so that LakesSongReward does not come into play before
    // its id, song and object lists are set.
    engine::Object& spot = scene.CreateObject("LakeSongSpot");
    spot.transform.SetPosition(at);
    spot.SetActive(false);
    // The reward is an object of the scene, not a child of the spot, so switching the spot off
    // does not hide it; it needs its own SetActive(false) below. With the spot at (12.5, 10) it
    // lies at (11.5, 11), on the shore just beside the water.
    engine::Object& reward =
        AddProp(scene, "LakeReward", "Item.Berries", at + engine::Vector3{-1.0f, 1.0f, 0.0f});
    engine::BoxCollider2D& pick = reward.AddComponent<engine::BoxCollider2D>();
    pick.size = {0.6f, 0.6f};
    pick.isTrigger = true;
    ItemSource& source = reward.AddComponent<ItemSource>();
    source.SetItem(FindItem(BerryItemId));
    source.isItQuestItem = true; // the spot's own reward: it neither expires nor comes back once taken
    reward.SetActive(false);
    engine::Object& ripples =
        AddProp(scene, "LakeLilies", "Flowers.Blue", at + engine::Vector3{-2.0f, 1.0f, 0.0f});
    // The lilies get a fader of their own because they are listed in objsToDisable, the
    // counterpart of the reward in objsToEnable.
    ripples.AddComponent<FadeRendererUtil>().rend =
        engine::Ref<engine::SpriteRenderer>(ripples.GetComponent<engine::SpriteRenderer>());
    LakesSongReward& song = spot.AddComponent<LakesSongReward>();
    song.id = "000_Lake_SongReward";
    song.typeOfSong = Enums::TypeOgSong::Rain;
    song.itemToGive = engine::Ref<engine::Object>(&reward);
    song.objsToEnable = {engine::Ref<engine::Object>(&reward)};
    song.objsToDisable = {engine::Ref<engine::Object>(&ripples)};
    const engine::Ref<LakesSongReward> songRef(&song);
    // The pickup and the song reward are separate components on separate objects; this listener is
    // the link that tells the song its item has been taken.
    source.ItemCollected.AddListener([songRef] {
        if (songRef) songRef->ItemCollected();
    });
    // The area only reports the hero coming and going. Both callbacks are needed, since the song
    // reward learns from the second one that he has left.
    AddHeroArea(
        spot, "SongArea", {}, {3.0f, 3.0f},
        [songRef] {
            if (songRef) songRef->OnPlayerEnter();
        },
        [songRef] {
            if (songRef) songRef->OnPlayerExit();
        });
    spot.SetActive(true);
}

// The stream: its water shimmers along it, and the footbridge throws up spray where the hero crosses.
void AddStream(engine::Scene& scene) {
    engine::Object& shimmer = AddProp(scene, "StreamShimmer", "Fx.Mist", LakeZone.At(24.5f, 9.0f));
    shimmer.transform.SetLocalScale({0.15f, 4.0f, 1.0f});
    engine::SpriteRenderer& look = *shimmer.GetComponent<engine::SpriteRenderer>();
    look.color = {0.8f, 0.9f, 1.0f, 0.25f};
    // A material made here belongs to this sprite alone, so a change to it cannot show on other
    // mist in the scene.
    look.SetSharedMaterial(std::make_shared<engine::Material>());
    RiverController& river = shimmer.AddComponent<RiverController>();
    river.renderer = engine::Ref<engine::SpriteRenderer>(&look);
    river.delayDryOut = 1.0f;
    river.delayFillIn = 1.0f;

    engine::Object& bridge = scene.CreateObject("FootBridge");
    bridge.transform.SetPosition(LakeZone.At(24.5f, 11.0f));
    engine::SpriteRenderer& planks = bridge.AddComponent<engine::SpriteRenderer>();
    planks.sprite = art::Art("FootBridge");
    planks.sortingLayerName = "Ground";
    planks.sortingOrder = 20;
    BridgeWaterEffect& spray = bridge.AddComponent<BridgeWaterEffect>();
    // One emitter 1.2 units to either side of the bridge's centre line, gathered in
    // spray.particles.
    for (float side : {-1.2f, 1.2f})
        spray.particles.emplace_back(&AddParticles(bridge, side < 0 ? "SprayNorth" : "SpraySouth",
                                                   {0.0f, side, 0.0f}, {0.85f, 0.95f, 1.0f, 0.9f}, 12.0f,
                                                   0.8f, 0.6f));
    // The list is taken over here, so this has to come after the loop that fills it; an emitter
    // added to the spray later would be missing from it.
    bridge.AddComponent<IndenticalParticles>().setSeedParticles = spray.particles;
}

// Where the hero wades along the shore the water splashes about his feet.
void AddShallows(engine::Scene& scene) {
    // Inactive until the four splash systems, the trigger and the tag are all in place.
    engine::Object& shallows = scene.CreateObject("Shallows");
    shallows.transform.SetPosition(LakeZone.At(12.0f, 14.0f));
    shallows.SetActive(false);
    SplashesOnWater& splashes = shallows.AddComponent<SplashesOnWater>();
    const engine::Color foam{0.9f, 0.97f, 1.0f, 0.9f};
    splashes.leftSplashPlayer = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shallows, "LeftSplash", {}, foam, 20.0f, 1.2f, 0.4f, false));
    splashes.rightSplashPlayer = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shallows, "RightSplash", {}, foam, 20.0f, 1.2f, 0.4f, false));
    splashes.leftSplashCompanion = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shallows, "LeftSplashCompanion", {}, foam, 20.0f, 1.2f, 0.4f, false));
    splashes.rightSplashCompanion = engine::Ref<engine::ParticleSystem>(
        &AddParticles(shallows, "RightSplashCompanion", {}, foam, 20.0f, 1.2f, 0.4f, false));
    // A trigger, so it notices the hero without blocking him. Two wide and four high around (12,
    // 14), it covers columns 11 to 13 and rows 12 to 16, the strip along the lake's east shore.
    engine::BoxCollider2D& wet = shallows.AddComponent<engine::BoxCollider2D>();
    wet.size = {2.0f, 4.0f};
    wet.isTrigger = true;
    shallows.tag = "Water";
    shallows.SetActive(true);
}

// Mist over the water in the mornings and whenever the fog song is played.
void AddLakeMist(engine::Scene& scene) {
    engine::Object& mist = scene.CreateObject("LakeMist");
    mist.transform.SetPosition(LakeZone.At(6.0f, 11.0f));
    // The mist object is given no sprite here; the named material goes straight to FogController.
    auto fog = std::make_shared<engine::Material>();
    fog->name = "Fog";
    mist.AddComponent<FogController>().material = fog;
}

// A boulder by the road the hero can push out of the way, kept on the shore.
void AddBoulder(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& boulder = scene.CreateObject("Boulder");
    boulder.transform.SetPosition(at);
    boulder.layer = PushableLayer;
    boulder.SetActive(false);
    AddLook(boulder, "Rock.Full", 0.0f);
    engine::Rigidbody2D& body = boulder.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces or by being bumped, so the boulder shifts only when
    // code moves it.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    boulder.AddComponent<engine::BoxCollider2D>().size = {1.2f, 0.7f};
    PushableObject& push = boulder.AddComponent<PushableObject>();
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    push.friction = 0.3f;
    push.canRestrictMovement = true;
    // The limits are absolute positions worked out from the starting point, not offsets, so they
    // follow if the boulder is placed elsewhere. For a start at (19, 14) they run over columns 15
    // to 23 and rows 12 to 16, which keeps it between the road and the stream at column 24.
    push.minMaxXPosition = {at.x - 4.0f, at.x + 4.0f};
    push.minMaxYPosition = {at.y - 2.0f, at.y + 2.0f};
    // It grinds when the hero leans on it.
    ContactEvent& contact = boulder.AddComponent<ContactEvent>();
    contact.tagToCompare = "Player";
    AudioPlayerGenericTarget& grind = boulder.AddComponent<AudioPlayerGenericTarget>();
    const engine::Ref<AudioPlayerGenericTarget> grindRef(&grind);
    // Looked up once and captured by both listeners, so that leaving the boulder stops the very
    // sound that touching it started.
    auto grindSound = SoundId("LV_00_DRAG_BOX_LOOP");
    contact.eventOnEnter.AddListener([grindRef, grindSound] {
        if (grindRef) grindRef->Play(grindSound);
    });
    contact.eventOnExit.AddListener([grindRef, grindSound] {
        if (grindRef) grindRef->Stop(grindSound);
    });
    boulder.SetActive(true);
}

// The sign by the road greets the hero the first time he walks up to it.
void AddLakeSign(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& sign = AddProp(scene, "LakeSign", "Sign", at, {0.6f, 0.3f}, -0.25f);
    sign.AddComponent<DialogueData>();
    sign.AddComponent<GameEntity>();
    // The bubble is a separate object above the sign, hidden until ShowBubble is called on the
    // controller that holds it.
    engine::Object& bubble =
        AddProp(scene, "LakeSignBubble", "Flowers.Blue", at + engine::Vector3{0.0f, 1.8f, 0.0f});
    bubble.SetActive(false);
    KS_BubbleController& say = sign.AddComponent<KS_BubbleController>();
    say.buble = engine::Ref<engine::Object>(&bubble);
    engine::Object& zoneObject = sign.CreateChild("GreetingZone");
    zoneObject.AddComponent<engine::BoxCollider2D>().size = {3.0f, 2.0f};
    PlayerInteractionZone& zone = zoneObject.AddComponent<PlayerInteractionZone>();
    // The listener sits on the same object as the collider, and the zone is told of it explicitly;
    // without this link the zone would have no listener to hear contacts from.
    zone.collisionListener = engine::Ref<CollisionListener>(&zoneObject.AddComponent<CollisionListener>());
    zone.onlyOnce = true;
    const engine::Ref<KS_BubbleController> sayRef(&say);
    zone.OnInteractionReceived.AddListener([sayRef] {
        if (sayRef) sayRef->ShowBubble();
    });
}

void BuildLakeScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, LakeScene, engine::Color(0.06f, 0.16f, 0.1f, 1.0f), "day", "night");
    art::BuildGround(scene, LakeGround());
    AddAmbience(scene, "LV_00_TOWER_AMB_WATER_LOOP");
    // The same two ways are handed to RegisterZoneRoom below, so change them in both places
    // together.
    AddZoneWays(scene, LakeZone, LakeToForest, LakeToBeach);
    AddShoreBench(scene, LakeZone.At(13.0f, 4.0f));
    AddSongSpot(scene, LakeZone.At(12.5f, 10.0f));
    // AddStream and AddLakeInflow both use column 24.5, the middle of the stream where it is drawn
    // on columns 24 and 25. Redrawing the stream means moving both.
    AddStream(scene);
    AddShallows(scene);
    AddLakeMist(scene);
    AddBoulder(scene, LakeZone.At(19.0f, 14.0f));
    AddLamp(scene, LakeZone.At(17.0f, 7.8f));
    AddLakeSign(scene, LakeZone.At(17.0f, 4.0f));
    AddLakeInflow(scene, LakeZone.At(24.5f, 16.5f));
    scene.CreateObject("SceneSources").AddComponent<AudioSimpleTool>();
    // The lost book and Hanzo's lesson share index 0 and the same spot, so they have to be moved
    // or renumbered together.
    AddLostBookSpot(scene, 0, LakeZone.At(4.0f, 4.0f));
    AddHanzoBookLesson(scene, 0, LakeZone.At(4.0f, 4.0f));
    AddLakeBookRequest(scene, LakeZone.At(8.8f, 5.0f));
    AddLostBookSpot(scene, 6, LakeZone.At(27.0f, 2.0f));
    AddLakeFishing(scene, LakeZone);
    AddOwlTutorial(scene);
    // The door takes no position: its builder works it out from a LakeZone of its own with the
    // same landing point. If this zone's landing moves, that one has to move too, or the library
    // stays behind.
    AddLakeLibraryDoor(scene);
}

} // namespace

// Besides the lake's own room, this adds the data for the gate on the forest side, tied to the
// forest's room path, so the way in from the south is known as well. The data goes in before the
// scene is registered with its builder.
void RegisterLakeScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), LakeScene, LakeToForest, LakeToBeach);
    AddGateData(runtime.GetResources(), ForestToLake.gateId, ForestRoomDataPath);
    RegisterOverworldScene(runtime, LakeScene, BuildLakeScene);
}

} // namespace content
