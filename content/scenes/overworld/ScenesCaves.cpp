/*
 * Builds the cave scene and registers it together with the blocker templates its boulder needs.
 * The builder lays the ground, sets a fixed dim light and one piece of music, and then adds
 * torches, a lever door, a boulder, a fading pillar, dripping water and a hidden chamber. Most of
 * these join a controller component to an interaction or to an area the hero walks into. Objects
 * with controllers are often kept inactive until their fields are set, and callbacks test their
 * Refs before using them.
 */
#include "content/scenes/overworld/ScenesCaves.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ZoneArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/data/SoundTable.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilemapRenderer.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/GameData.h"
#include "foundation/platform/DevelopRoomAchievement.h"
#include "foundation/save/CurrentSaveData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/util/ActionExecuter.h"
#include "foundation/util/ComponentFinderUtility.h"
#include "foundation/util/EnablerTrackerUtility.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/interaction/InteractionSource.h"
#include "player/tools/MagnifyingGlass.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/RevealObjWithGlass.h"
#include "world/blockers/BloquerController.h"
#include "world/blockers/BloquerJungleDoor.h"
#include "world/rewards/TorchesCaves.h"
#include "world/scenery/ParticleActivator.h"
#include "world/scenery/SpriteMaskScript.h"
#include <memory>
#include <string>

namespace content {

namespace {

// This zone is laid out around the world's origin, so CavesZone.At turns a column and row of the
// picture into a place relative to a landing at (0, 0).
const Zone CavesZone = ZoneAroundLanding({0.0f, 0.0f});

// The caves under the mountain: a cave floor between rock, stalagmites, a chamber behind a one-way door
// to the east and a passage blocked by a boulder to the west.
art::GroundMap CavesGround() {
    // The picture has 19 rows of 31 characters, north first, while CavesZone.At counts rows from
    // the south. The gaps in the top and bottom rows, columns 13 to 17, are where the road passes.
    // The rock at columns 22 to 30 of the eighth string is row 11 and closes the east chamber from
    // the south; the chamber's door and lever stand in the open rows above it.
    return FramedGround(CavesZone,
                        {
                            "RRRRRRRRRRRRR-----RRRRRRRRRRRRR", "RRRRRRRRRRRRR-----RRRRRRRRRRRRR",
                            "RRRR---x----------------x--RRRR", "RRR-----------------------x-RRR",
                            "RR-----------------------------", "RR---x-------------------------",
                            "RR-----------------------------", "RRR-------------------RRRRRRRRR",
                            "RRRR---------------------x--RRR", "RRRR------------------------RRR",
                            "RRR---x--------------------x-RR", "RR--------------------------RRR",
                            "RR-----------------------------", "RR--------RRRRR----------------",
                            "RRR-------RRRRR------------x--R", "RRRR----------------x---------R",
                            "RRRRR------------------------RR", "RRRRRR-------------------x--RRR",
                            "RRRRRRRRRRRRR-----RRRRRRRRRRRRR",
                        },
                        'R', '-', 15);
}

// No sky down here: a dim blue dark, whatever the hour; the torches and the hero's own light show the way.
void AddCaveDark(engine::Scene& scene) {
    // One global light tints the whole scene. Its channels are all well below 1 with blue the
    // highest, which gives the dark its colour; no time of day is read here.
    engine::Object& dark = scene.CreateObject("CaveDark");
    engine::Light2D& light = dark.AddComponent<engine::Light2D>();
    light.lightType = engine::Light2DType::Global;
    light.color = {0.35f, 0.38f, 0.55f, 1.0f};
}

// Four torches on the walls: lit all, they reveal the old miners' cache.
void AddTorches(engine::Scene& scene) {
    // The puzzle object stays inactive until the loop has put the four torches in its list, so the
    // controller does not wake with an empty or partial one.
    engine::Object& puzzle = scene.CreateObject("CaveTorches");
    puzzle.SetActive(false);
    TorchesCaves& torches = puzzle.AddComponent<TorchesCaves>();
    // Each pair is a column and a row in the zone, not a world position.
    const float spots[][2] = {{4.0f, 15.0f}, {10.0f, 16.0f}, {21.0f, 16.0f}, {26.0f, 15.0f}};
    int n = 0;
    for (const auto& spot : spots) {
        // The counter is raised before it is used, so the names run from Torch1 to Torch4.
        engine::Object& torch = AddProp(scene, "Torch" + std::to_string(++n), "Torch.Off",
                                        CavesZone.At(spot[0], spot[1]), {0.4f, 0.3f});
        // Switched off while it is fitted out, so the Toggle wakes with its Off state and both
        // listeners in place.
        torch.SetActive(false);
        engine::Object& flame = torch.CreateChild("Flame");
        flame.transform.SetLocalPosition({0.0f, 1.6f, 0.0f});
        engine::Light2D& light = flame.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.65f, 0.3f, 1.0f};
        light.pointLightInnerRadius = 0.5f;
        light.pointLightOuterRadius = 4.5f;
        flame.SetActive(false);
        Toggle& toggle = torch.AddComponent<Toggle>();
        toggle.initialState = Enums::OnOffStates::Off;
        const engine::Ref<engine::SpriteRenderer> look(torch.GetComponent<engine::SpriteRenderer>());
        const engine::Ref<engine::Object> flameRef(&flame);
        // The listeners change the picture and the flame object together, so the torch's look and
        // its light cannot disagree. The flame starts hidden to match the Off picture.
        toggle.TurnedOn.AddListener([look, flameRef] {
            if (look) look->sprite = art::Art("Torch.On.1");
            if (flameRef) flameRef->SetActive(true);
        });
        toggle.TurnedOff.AddListener([look, flameRef] {
            if (look) look->sprite = art::Art("Torch.Off");
            if (flameRef) flameRef->SetActive(false);
        });
        const engine::Ref<Toggle> toggleRef(&toggle);
        const engine::Ref<TorchesCaves> puzzleRef(&torches);
        AddInteractable(torch, {1.2f, 1.4f}).InteractionReceived.AddListener([toggleRef, puzzleRef] {
            // A lit torch ignores further touches, so the hero cannot put it out and the puzzle is
            // not checked again for nothing.
            if (!toggleRef || toggleRef->currentState == Enums::OnOffStates::On) return;
            // The torch is lit before the check, so the puzzle counts it. In the other order,
            // lighting the last torch would be checked while it was still off.
            toggleRef->TurnOn();
            if (puzzleRef) puzzleRef->CheckTorchesFirstHalf();
        });
        torches.torchesFirstHalf.emplace_back(&toggle);
        torch.SetActive(true);
    }
    // The cache's glint, once the torches are all lit.
    ActionExecuter& glint = puzzle.AddComponent<ActionExecuter>();
    glint.executeOnActivate = false;
    puzzle.SetActive(true);
}

// The one-way door of the east chamber: its lever is on the far side, so it opens from within.
void AddOneWayDoor(engine::Scene& scene) {
    // The door stands at column 27 and its lever at column 29, deeper in the chamber. The lock
    // component joins them: it knows both the door and the lever, and the lever's interaction
    // calls UnlockDoor on it.
    Door& door = AddStoneDoor(scene, "ChamberDoor", CavesZone.At(27.0f, 12.0f), {1.0f, 3.0f});
    engine::Object& root = scene.CreateObject("ChamberDoorLock");
    root.SetActive(false);
    BloquerJungleDoor& lock = root.AddComponent<BloquerJungleDoor>();
    lock.isItCavesOneWayDoor = true;
    lock.doorToUnlock = engine::Ref<Door>(&door);
    engine::Object& lever =
        AddProp(scene, "ChamberLever", "Lever.Up", CavesZone.At(29.0f, 14.0f), {0.8f, 0.4f});
    lock.interactionSourceLever = engine::Ref<engine::Object>(&lever);
    const engine::Ref<BloquerJungleDoor> lockRef(&lock);
    AddInteractable(lever, {1.0f, 1.2f}).InteractionReceived.AddListener([lockRef] {
        if (lockRef) lockRef->UnlockDoor();
    });
    // The door's inner object is reached through a Ref, so it is tested before a component is
    // added to it.
    if (engine::Object* shut = door.doorObject.Get()) shut->AddComponent<EnablerTrackerUtility>();
    root.SetActive(true);
}

// A boulder fallen across the west passage: the pickaxe breaks it.
void AddBoulder(engine::Scene& scene) {
    // The controller gets its needed tool, its templates and its rubble picture while the root is
    // inactive, and is switched on once the area is attached.
    engine::Object& root = scene.CreateObject("FallenBoulder");
    root.transform.SetPosition(CavesZone.At(3.0f, 6.5f));
    root.SetActive(false);
    BloquerController& blocker = root.AddComponent<BloquerController>();
    blocker.blockerID = "001_MountainCaves_Boulder";
    blocker.type = Enums::TypeOfBloquer::Breakable;
    // These names refer to templates that must be registered before the scene is built;
    // RegisterCavesScene does that.
    blocker.standartObject = BlockerRockTemplate;
    blocker.smokeTemplate = SmokeTemplate;
    blocker.destroyedVisual = art::Art("Rock.Rubble");
    blocker.neededObject = {FindItem(GatheringZoneController::PickaxeId)};
    const engine::Ref<BloquerController> blockerRef(&blocker);
    // The area is shifted one unit east, towards the open cave, since the boulder lies across the
    // passage to the west. Entering and leaving are both passed on, so the blocker knows when the
    // hero has walked away again.
    AddHeroArea(
        root, "BoulderArea", {1.0f, 0.0f, 0.0f}, {3.0f, 2.5f},
        [blockerRef] {
            if (!blockerRef) return;
            engine::Log::Info("Zad meets the boulder across the west passage");
            blockerRef->OnPlayerEntered();
        },
        [blockerRef] {
            if (blockerRef) blockerRef->OnPlayerExit();
        });
    root.SetActive(true);
}

// The great stalagmite by the road turns see-through when the hero walks behind it.
void AddPillar(engine::Scene& scene) {
    // The fading is left to SpriteMaskScript, which gets this prop's own sprite renderer and the
    // shared game data.
    engine::Object& pillar =
        AddProp(scene, "GreatStalagmite", "Stalagmite", CavesZone.At(12.5f, 9.0f), {0.7f, 0.4f});
    pillar.transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    SpriteMaskScript& mask = pillar.AddComponent<SpriteMaskScript>();
    mask.spriteRenderer = engine::Ref<engine::SpriteRenderer>(pillar.GetComponent<engine::SpriteRenderer>());
    mask.type = MaskType::FADE;
    mask.gamedata = engine::Resources::Load<GameData>(GameDataPath);
    mask.distance = 1.5f;
    mask.offset = 0.8f;
}

// Water drips from the roof over the pool by the road; the drip starts as the hero comes near.
void AddDrips(engine::Scene& scene) {
    // The particles are created two units above the object and fall towards it. The area is six
    // wide and four high, and its enter and exit callbacks start and stop them, so the drip rests
    // while the hero is elsewhere.
    engine::Object& drips = scene.CreateObject("Drips");
    drips.transform.SetPosition(CavesZone.At(18.0f, 4.0f));
    ParticleActivator& activator = drips.AddComponent<ParticleActivator>();
    activator.currentParticle = engine::Ref<engine::ParticleSystem>(
        &AddParticles(drips, "Drip", {0.0f, 2.0f, 0.0f}, {0.6f, 0.8f, 1.0f, 0.9f}, 3.0f, -2.0f, 1.0f, false));
    const engine::Ref<ParticleActivator> activatorRef(&activator);
    AddHeroArea(
        drips, "DripArea", {}, {6.0f, 4.0f},
        [activatorRef] {
            if (activatorRef) activatorRef->PlayParticle();
        },
        [activatorRef] {
            if (activatorRef) activatorRef->StopParticle();
        });
}

// Behind the one-way door: a rune on the wall that only the magnifying glass shows, and the secret of
// having found the chamber at all.
void AddChamberSecrets(engine::Scene& scene) {
    // The rune is hidden by a colour with zero alpha, not by switching it off. The object and its
    // trigger box therefore stay active, and the magnifying glass can still find it by its tag.
    engine::Object& rune = AddProp(scene, "HiddenRune", "SaveStone.Lit.0", CavesZone.At(29.0f, 13.0f));
    rune.tag = MagnifyingGlass::HiddenTag;
    engine::BoxCollider2D& seen = rune.AddComponent<engine::BoxCollider2D>();
    seen.size = {1.0f, 1.0f};
    seen.isTrigger = true;
    engine::SpriteRenderer& look = *rune.GetComponent<engine::SpriteRenderer>();
    look.color = {1.0f, 1.0f, 1.0f, 0.0f};
    RevealObjWithGlass& reveal = rune.AddComponent<RevealObjWithGlass>();
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    // White has full alpha, so setting it makes the rune visible in its own colours. Nothing here
    // fades it out again.
    reveal.eventOnReveal.AddListener([lookRef] {
        if (lookRef) lookRef->color = engine::Color::White();
    });
    // The achievement component waits on an inactive object, and stepping into the chamber
    // switches that object on. Later visits find it already active, so they change nothing.
    engine::Object& found = scene.CreateObject("ChamberFound");
    found.SetActive(false);
    found.AddComponent<DevelopRoomAchievement>();
    const engine::Ref<engine::Object> foundRef(&found);
    engine::Object& chamber = scene.CreateObject("Chamber");
    chamber.transform.SetPosition(CavesZone.At(29.5f, 13.0f));
    AddHeroArea(chamber, "ChamberArea", {}, {1.5f, 3.0f}, [foundRef] {
        if (foundRef) foundRef->SetActive(true);
    });
    scene.CreateObject("SaveView").AddComponent<CurrentSaveData>();
}

// The caves use AddRoomAndCameras and set their own light and music, where the beach takes
// AddOutdoorBasics. The room and the ground come before the props that stand on them.
void BuildCavesScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, RoomPath(CavesScene).c_str(), engine::Color(0.02f, 0.02f, 0.04f, 1.0f));
    art::BuildGround(scene, CavesGround());
    AddCaveDark(scene);
    // The caves keep one tune, day or night.
    engine::Object& music = scene.CreateObject("CaveMusic");
    MusicPlayer& player = music.AddComponent<MusicPlayer>();
    player.gameData = engine::Resources::Load<GameData>(GameDataPath);
    player.musicKey = "night";
    player.playImmediately = true;
    // What the caves hold, listed when they open: an aid for whoever builds them.
    scene.CreateObject("CaveInventory").AddComponent<ComponentFinderUtility>();
    AddAmbience(scene, "LV_02_AMB_MINES_LOOP");
    // The same two ways are given to RegisterZoneRoom below. Change them in both places, so that
    // the exits in the scene match those of the room.
    AddZoneWays(scene, CavesZone, CavesToMountain, CavesToJungle);
    AddTorches(scene);
    AddOneWayDoor(scene);
    AddBoulder(scene);
    AddPillar(scene);
    AddDrips(scene);
    AddChamberSecrets(scene);
}

} // namespace

// The room and the blocker templates are registered before the scene, so both exist by the time
// BuildCavesScene is run and the boulder asks for its templates by name.
void RegisterCavesScene(engine::Runtime& runtime) {
    RegisterZoneRoom(runtime.GetResources(), CavesScene, CavesToMountain, CavesToJungle);
    RegisterBlockerTemplates(runtime);
    RegisterOverworldScene(runtime, CavesScene, BuildCavesScene);
}

} // namespace content
