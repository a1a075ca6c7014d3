/*
 * Builds the desert scene and registers it under DesertScene. RegisterDesertScene puts the zone's
 * room and its two ways into the resource store and hands over BuildDesertScene, which lays the
 * ground and then places the scenery, the balloon stop, the lever puzzle and the lost book.
 * Positions are taken from DesertZone, so the ground and what stands on it move together. Objects
 * with much to wire stay inactive until their fields are filled. The puzzle runs on listeners: a
 * pull goes from the handle to the toggle and on to the quest, and the taken reward reports back
 * to the quest.
 */
#include "content/scenes/overworld/ScenesDesert.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/Rewards.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/MapClouds.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/SfxPlayer.h"
#include "foundation/tween/Toggle.h"
#include "items/pickups/ItemSource.h"
#include "player/interaction/InteractionSource.h"
#include "quests/story/PlatypusCutscene.h"
#include "world/rewards/LeversOrderQuest.h"
#include "world/scenery/DesiertoBall.h"
#include "world/travel/TeleportWindowController.h"
#include "world/weather/HeatWavesTimeDay.h"
#include "world/weather/LightEffects.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The whole zone hangs on entry 4 of the destinations table, so reordering that table would move
// the desert. As a namespace constant it is set up before main runs and must not come to depend on
// anything created later.
const Zone DesertZone = ZoneAroundLanding(
    {TeleportWindowController::Destinations[4].x, TeleportWindowController::Destinations[4].y});

// Dunes between red rocks, with cactuses here and there.
art::GroundMap DesertGround() {
    // The map has 19 rows of 31 characters. The letters for rock and sand are passed again after
    // the rows, so changing one in the map means changing it there too.
    return FramedGround(DesertZone,
                        {
                            "RRRR:::::::::::::::::::::::RRRR", "RR::::k::::::::::::::::k:::::RR",
                            "R:::::::::::::::::::::::::::::R", "R::::::::::::::::::::::::::k::R",
                            ":::::::::::::::::::::::::::::::", ":::::::::::::::::::::::::::::::",
                            ":::::::::::::::::::::::::::::::", "::k:::::::::::::::::::::::RR:::",
                            ":::::::::::::::::::::::::RRRR::", "::::::::::::::::::::::::::RR:::",
                            ":::::::::::::::::::::::::::::::", "::::::k::::::::::::::::k:::::::",
                            ":::::::::::::::::::::::::::::::", ":::::::::::::::::::::::::::::::",
                            "::RR:::::::::::::::::::::::::::", "::RRR::::::::::::::::::::k:::::",
                            ":::::::::::k:::::::::::::::::::", ":::::::::::::::::::::::::::::::",
                            "RRR:::::::::::::::::::::::::RRR",
                        },
                        'R', ':', 13);
}

// A tumbleweed that rolls across the dunes from the west and comes back after a while.
void AddTumbleweed(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& roller = scene.CreateObject("Tumbleweed");
    roller.transform.SetPosition(at);
    // Inactive while it is put together, so that DesiertoBall does not start before its ball and
    // its numbers are set.
    roller.SetActive(false);
    engine::Object& ball = roller.CreateChild("GrassBall");
    AddLook(ball, "Tumbleweed.0", 0.05f);
    DesiertoBall& tumble = roller.AddComponent<DesiertoBall>();
    tumble.grassBall = engine::Ref<engine::Object>(&ball);
    tumble.speed = 2.0f;
    tumble.lifetime = 12.0f;
    tumble.rotationSpeed = 180.0f;
    tumble.direction = Enums::Direction::Right;
    roller.SetActive(true);
}

// The air shimmers over the sand in the heat of the day.
void AddHeatShimmer(engine::Scene& scene) {
    engine::Object& heat = scene.CreateObject("HeatWaves");
    heat.SetActive(false);
    HeatWavesTimeDay& waves = heat.AddComponent<HeatWavesTimeDay>();
    // The loop walks pointers to the three fields so that each gets a material object of its own.
    // A single shared material could hold just one strength, while three are set below.
    for (std::shared_ptr<engine::Material>* material :
         {&waves.materialSmallObj, &waves.materialBigObj, &waves.materialTiles}) {
        *material = std::make_shared<engine::Material>();
        (*material)->name = "HeatWaves";
    }
    waves.strenghtSmall = 0.004f;
    waves.strenghtBig = 0.002f;
    waves.strenghtTiles = 0.001f;
    heat.SetActive(true);
}

// Three levers by the old well: pulled in the right order they bring the buried lantern back up.
void AddLevers(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& questObject = scene.CreateObject("LeversOrder");
    questObject.transform.SetPosition(at);
    // The quest sleeps until the end of this method, when the reward, the cutscene, the
    // combination and all three levers are in place.
    questObject.SetActive(false);
    engine::Object& reward =
        AddProp(scene, "LeversReward", "Item.Stone", at + engine::Vector3{0.0f, 2.5f, 0.0f});
    engine::BoxCollider2D& pick = reward.AddComponent<engine::BoxCollider2D>();
    pick.size = {0.6f, 0.6f};
    pick.isTrigger = true;
    ItemSource& source = reward.AddComponent<ItemSource>();
    source.SetItem(FindItem(BerryItemId));
    source.isItQuestItem = true; // the spot's own reward: it neither expires nor comes back once taken
    // Switched off once its parts are on, so the reward cannot be picked up until it is turned on.
    // The quest gets it as itemToGive.
    reward.SetActive(false);
    LeversOrderQuest& quest = questObject.AddComponent<LeversOrderQuest>();
    quest.id = "000_Desert_LeversOrder";
    // Counted from zero, like the i that the levers send. Lever 0 stands 2 units west of the
    // middle, lever 1 in the middle and lever 2 2 units east, so the right order is middle, west,
    // east. The log counts from one and shows it as levers 2, 1, 3.
    quest.rightCombination = {1, 0, 2};
    quest.itemToGive = engine::Ref<engine::Object>(&reward);
    quest.platypusCutscene = engine::Ref<PlatypusCutscene>(&questObject.AddComponent<PlatypusCutscene>());
    const engine::Ref<LeversOrderQuest> questRef(&quest);
    // The listeners in this method capture Refs by value and test them: the locals are gone by the
    // time an event fires, and the object behind a Ref may be gone too.
    source.ItemCollected.AddListener([questRef] {
        if (questRef) questRef->ItemCollected();
    });
    for (int i = 0; i < 3; ++i) {
        engine::Object& lever =
            AddProp(scene, "Lever" + std::to_string(i + 1), "Lever.Up",
                    at + engine::Vector3{-2.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f}, {0.8f, 0.4f});
        lever.SetActive(false);
        Toggle& toggle = lever.AddComponent<Toggle>();
        // Off matches the Lever.Up picture that AddProp gave the lever. From then on the two
        // listeners below keep picture and state together, whoever turns the toggle.
        toggle.initialState = Enums::OnOffStates::Off;
        const engine::Ref<engine::SpriteRenderer> look(lever.GetComponent<engine::SpriteRenderer>());
        toggle.TurnedOn.AddListener([look] {
            if (look) look->sprite = art::Art("Lever.Down");
        });
        toggle.TurnedOff.AddListener([look] {
            if (look) look->sprite = art::Art("Lever.Up");
        });
        engine::Object& handle = lever.CreateChild("Handle");
        lever.AddComponent<engine::AudioSource>().clip =
            sound::SynthClips::Sound(sound::SoundRecipes::For("LV_00_TOWER_LEVER_DOWN"), "LeverDown");
        SfxPlayer& clunk = lever.AddComponent<SfxPlayer>();
        clunk.audioSource = engine::Ref<engine::AudioSource>(lever.GetComponent<engine::AudioSource>());
        const engine::Ref<SfxPlayer> clunkRef(&clunk);
        toggle.TurnedOn.AddListener([clunkRef] {
            if (clunkRef) clunkRef->PlaySFX();
        });
        const engine::Ref<Toggle> toggleRef(&toggle);
        const engine::Ref<engine::Object> handleRef(&handle);
        AddInteractable(handle, {1.0f, 1.2f})
            .InteractionReceived.AddListener([toggleRef, handleRef, questRef, i] {
                if (!toggleRef || !questRef) return;
                // The lever goes down and its handle off before the quest hears of the pull, so
                // whatever the quest does to them in AddToCombination comes last and is not undone
                // here. With the handle off, the lever cannot be pulled again while it is down.
                // IsPaying is asked after the call so that it takes this pull into account.
                toggleRef->TurnOn();
                if (handleRef) handleRef->SetActive(false);
                questRef->AddToCombination(i);
                engine::Log::Info("Lever " + std::to_string(i + 1) + " of the old well pulled");
                if (questRef->IsPaying()) engine::Log::Info("The well's levers are pulled in order");
            });
        // The two lists run in step: entry i of both belongs to lever i, the same number that
        // rightCombination uses.
        quest.levers.emplace_back(&toggle);
        quest.interactionSourceLevers.emplace_back(&handle);
        lever.SetActive(true);
    }
    questObject.SetActive(true);
}

// The well's lantern glows up at dusk and fades at dawn.
void AddWellLight(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& glow = scene.CreateObject("WellLight");
    glow.transform.SetPosition(at);
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {1.0f, 0.7f, 0.4f, 1.0f};
    light.pointLightOuterRadius = 5.0f;
    glow.AddComponent<LightEffects>().lightTarget = engine::Ref<engine::Light2D>(&light);
}

void BuildDesertScene(engine::Scene& scene) {
    AddOutdoorBasics(scene, DesertScene, engine::Color(0.5f, 0.35f, 0.2f, 1.0f), "wind", "night");
    art::BuildGround(scene, DesertGround());
    AddAmbience(scene, "LV_02_AMB_DESERT_LOOP");
    AddZoneWays(scene, DesertZone, DesertToBeach, DesertToMountain);
    AddUnlockZoneTrigger(scene, DesertZone, Enums::MapZones::Desert);
    AddBalloonStop(scene, "BalloonStop", DesertZone.At(LandingColumn - 2.5f, LandingRow));
    AddTumbleweed(scene, DesertZone.At(2.0f, 6.0f));
    AddHeatShimmer(scene);
    AddLevers(scene, DesertZone.At(7.0f, 12.0f));
    // Row 14.5 is 2.5 above the levers' row 12, the same step AddLevers takes to its reward, so
    // these two calls should be moved together.
    AddWellLight(scene, DesertZone.At(7.0f, 14.5f));
    AddLostBookSpot(scene, 2, DesertZone.At(8.0f, 2.0f));
}

} // namespace

void RegisterDesertScene(engine::Runtime& runtime) {
    // The same pair of ways is given to AddZoneWays in BuildDesertScene; the two calls must agree,
    // so that the ways in the scene match those in the store.
    RegisterZoneRoom(runtime.GetResources(), DesertScene, DesertToBeach, DesertToMountain);
    RegisterOverworldScene(runtime, DesertScene, BuildDesertScene);
}

} // namespace content
