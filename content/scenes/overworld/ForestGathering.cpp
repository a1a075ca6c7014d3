#include "content/scenes/overworld/ForestGathering.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/NatureArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemCollectedOnSceneSave.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/gathering/CopyGatheringZoneID.h"
#include "player/gathering/GatheringZoneController.h"
#include "player/gathering/GatheringZoneTrigger.h"
#include "player/interaction/InteractionSource.h"
#include "player/tools/CutingTreesSkill.h"
#include "player/tools/MagnifyingGlass.h"
#include "player/tools/PickaxeSkill.h"
#include "player/tools/VisualToolsBehavior.h"
#include "world/props/FadeTreeFolliage.h"
#include "world/props/InteractuableTree.h"
#include "world/props/ShakeTreeEvent.h"
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace content {

namespace {

constexpr const char* AxeVisual = AxeVisualTemplate;
constexpr const char* PickaxeVisual = PickaxeVisualTemplate;
constexpr const char* WoodDrop = "ForestWoodDrop";
constexpr const char* AxePickup = "ForestAxePickup";
constexpr const char* PickaxePickup = "ForestPickaxePickup";
constexpr int GatheringCanvasOrder = 20;
// Just after the tool's own 0.1 s stop.
constexpr float SpentZoneRelease = 0.15f;

// The tool in the hero's hand. His work frames draw it as it swings, so its own picture stays off:
// a still copy would hang at his chest.
void AddToolVisual(engine::Object& root, const char* icon) {
    engine::SpriteRenderer& image = root.AddComponent<engine::SpriteRenderer>();
    image.sprite = art::Art(icon);
    image.SetEnabled(false);
    VisualToolsBehavior& visual = root.AddComponent<VisualToolsBehavior>();
    visual.ToolImage = engine::Ref<engine::SpriteRenderer>(&image);
    visual.LevelImages = {image.sprite};
}

// A world item the hero's interaction picks up; its fall tween is entry 0.
void BuildPickup(engine::Object& root, const std::shared_ptr<ItemData>& item, const char* icon) {
    AddLook(root, icon, 0.3f);
    engine::BoxCollider2D& area = root.AddComponent<engine::BoxCollider2D>();
    area.size = {0.5f, 0.5f};
    area.isTrigger = true;
    ItemSource& source = root.AddComponent<ItemSource>();
    source.SetItem(item);
    TweenUtilities& fall = root.AddComponent<TweenUtilities>();
    fall.tweens.emplace_back();
    fall.tweens[0].tweenType = TweenType::Position;
    fall.tweens[0].tweenDuration = 0.3f;
}

// The hero carries his gathering skills from the start; here they learn what the forest gives.
void EquipHero(const std::shared_ptr<ItemData>& wood, const std::shared_ptr<ItemData>& stone) {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    if (CutingTreesSkill* axe = hero->cutingTreesSkill.Get()) {
        if (!axe->Wood) axe->Wood = wood;
        if (!axe->WoodType2) axe->WoodType2 = wood;
        if (!axe->WoodType3) axe->WoodType3 = wood;
    }
    if (PickaxeSkill* pickaxe = hero->pickaxeSkill.Get(); pickaxe && pickaxe->rewardsNormal.empty()) {
        pickaxe->rewardsNormal.push_back(PickaxeSkill::RewardStones{stone, 1.0f});
        pickaxe->rewardsSpecial.push_back(PickaxeSkill::RewardStones{stone, 1.0f});
    }
}

engine::Object& AddSolid(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                         engine::Vector2 size, const char* look) {
    engine::Object& object = scene.CreateObject(name);
    object.transform.SetPosition(at);
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    object.AddComponent<engine::BoxCollider2D>().size = size;
    AddLook(object, look);
    return object;
}

// A one-step rotation shake played on the object's own transform.
TweenUtilities& AddShake(engine::Object& object) {
    TweenUtilities& shake = object.AddComponent<TweenUtilities>();
    for (int i = 0; i < 2; ++i) {
        shake.tweens.emplace_back();
        TweenSettings& entry = shake.tweens.back();
        entry.tweenType = TweenType::Rotation;
        entry.initialValue = {0.0f, 0.0f, i == 0 ? 0.0f : 4.0f};
        entry.endValue = {0.0f, 0.0f, i == 0 ? 0.0f : -4.0f};
        entry.tweenDuration = 0.08f;
        entry.loopType = engine::LoopType::Yoyo;
        entry.loops = 2;
    }
    return shake;
}

void AddShakeTree(engine::Scene& scene) {
    engine::Object& tree = AddSolid(scene, "ShakeTree", {-6.0f, -20.0f, 0.0f}, {0.6f, 0.6f}, "Tree.Fruit");
    engine::Object& area = tree.CreateChild("ShakeArea");
    engine::BoxCollider2D& trigger = area.AddComponent<engine::BoxCollider2D>();
    trigger.size = {2.2f, 2.2f};
    trigger.isTrigger = true;
    InteractuableTree& shaker = area.AddComponent<InteractuableTree>();
    shaker.itemToSpawn = {WoodDrop};
    shaker.percentageToSpawn = {0.5f};
    shaker.posToSpawnItems = {{-0.7f, -1.0f, 0.0f}, {0.7f, -1.0f, 0.0f}};
    shaker.tweens = {engine::Ref<TweenUtilities>(&AddShake(tree))};
    const engine::Ref<InteractuableTree> shakerRef(&shaker);
    area.AddComponent<InteractionSource>().InteractionReceived.AddListener([shakerRef] {
        if (shakerRef) shakerRef->ShakeTree();
    });
    // A rustle of its crown when the hero brushes past its trunk, without dropping anything.
    area.tag = "Tree";
    engine::Object& brush = tree.CreateChild("BrushArea");
    engine::BoxCollider2D& brushArea = brush.AddComponent<engine::BoxCollider2D>();
    brushArea.size = {1.0f, 0.6f};
    brushArea.isTrigger = true;
    ShakeTreeEvent& rustle = brush.AddComponent<ShakeTreeEvent>();
    const engine::Ref<ShakeTreeEvent> rustleRef(&rustle);
    AddHeroArea(brush, "BrushTouch", {}, {1.0f, 0.6f}, [rustleRef] {
        if (rustleRef) rustleRef->ShakeTree();
    });
}

// The zone's close-up camera, its counter panel and the trigger area that arms the tool.
void AddZoneParts(engine::Scene& scene, engine::Object& root, GatheringZoneController& zone, int counters) {
    engine::Object& camera = root.CreateChild("ZoneCamera");
    camera.AddComponent<engine::VirtualCamera>().orthographicSize = CloseUpViewSize;
    zone.cam = engine::Ref<engine::Object>(&camera);

    // Each counter is a wooden plate at the top of the screen with the material it counts, so the
    // number reads as what the hero has gathered, not as a stray digit over the world.
    engine::Object& canvas = AddScreenCanvas(scene, root.name + "Counter", GatheringCanvasOrder);
    zone.CanvasObject = engine::Ref<engine::Object>(&canvas);
    const bool wood = zone.type == GatheringZoneController::TypeOfMaterial::Wood;
    for (int i = 0; i < counters; ++i) {
        const float x = 210.0f * (static_cast<float>(i) - 0.5f * static_cast<float>(counters - 1));
        engine::Object& plate = AddRect(canvas, "CountPlate" + std::to_string(i), {0.5f, 1.0f}, {0.5f, 1.0f},
                                        {190.0f, 90.0f}, {x, -80.0f});
        AddFrame(plate, art::PlateSprite).raycastTarget = false;
        engine::Object& icon =
            AddRect(plate, "Material", {0.0f, 0.5f}, {0.0f, 0.5f}, {64.0f, 64.0f}, {48.0f, 0.0f});
        engine::ui::Image& picture = icon.AddComponent<engine::ui::Image>();
        picture.sprite = art::Art(wood ? "Item.Wood" : "Item.Stone");
        picture.raycastTarget = false;
        engine::ui::Text& text = AddTextBox(plate, "Count" + std::to_string(i), "0", 48.0f, {0.42f, 0.0f},
                                            {0.95f, 1.0f}, engine::ui::TextAlignment::Center, CreamOnWood);
        if (wood)
            zone.quantityText = engine::Ref<engine::ui::Text>(&text);
        else
            zone.quantityTexts.emplace_back(&text);
    }
    canvas.SetActive(false);

    engine::Object& area = root.CreateChild("GatherArea");
    engine::BoxCollider2D& trigger = area.AddComponent<engine::BoxCollider2D>();
    trigger.size = {2.4f, 2.4f};
    trigger.isTrigger = true;
    GatheringZoneTrigger& relay = area.AddComponent<GatheringZoneTrigger>();
    const engine::Ref<GatheringZoneController> zoneRef(&zone);
    relay.gatheringZone = zoneRef;
    relay.OnAreaEnterEvent.Bind(zoneRef, &GatheringZoneController::OnPlayerEntered);
    relay.OnAreaExitEvent.Bind(zoneRef, &GatheringZoneController::OnPlayerExit);
    zone.gatherTrigger = engine::Ref<GatheringZoneTrigger>(&relay);
    zone.zone = engine::Ref<engine::Object>(&area);
}

// A closed area reports no exit, so once the tool has stopped the spent zone lets the hero go
// itself: his tool is put away and the regrowth starts.
engine::Routine LetTheHeroGo(engine::Ref<GatheringZoneController> zone) {
    co_await engine::WaitForSeconds{SpentZoneRelease};
    if (GatheringZoneController* spent = zone.Get()) spent->OnPlayerExit();
}

// The looks of a zone, one state per phase: full, worked, and spent (reached by a fall, or at once
// when a spent zone is restored).
std::shared_ptr<engine::AnimatorController> ZoneLooks(const char* name, const char* full, const char* worked,
                                                      std::vector<std::shared_ptr<engine::Sprite>> falling,
                                                      const char* spent) {
    auto looks = std::make_shared<engine::AnimatorController>();
    looks->name = name;
    auto still = [&looks](const char* state, const char* art) {
        looks->AddState(state, 1.0f, true).sprites = {engine::SpriteTrack::Evenly({art::Art(art)})};
    };
    still("Full", full);
    still("Worked", worked);
    const float fallSeconds = 0.15f * static_cast<float>(falling.size());
    looks->AddState("Falling", fallSeconds).sprites = {engine::SpriteTrack::Evenly(std::move(falling))};
    still("Spent", spent);
    looks->AddTransition("Falling", "Spent").hasExitTime = true;
    looks->defaultState = "Full";
    return looks;
}

// Three phases: full, worked, spent. The spent phase stops the tool and closes the work area until
// the zone has grown back; the full phase opens it again.
void AddPhases(GatheringZoneController& zone, engine::Animator& look) {
    const engine::Ref<engine::Animator> lookRef(&look);
    const engine::Ref<GatheringZoneController> zoneRef(&zone);
    const char* shown[3] = {"Full", "Worked", "Falling"};
    const char* restored[3] = {"Full", "Worked", "Spent"};
    for (int i = 0; i < 3; ++i) {
        zone.phases.emplace_back();
        zone.phases.back().AddListener([lookRef, state = shown[i]] {
            if (lookRef) lookRef->Play(state);
        });
        zone.phasesWithoutEffects.emplace_back();
        zone.phasesWithoutEffects.back().AddListener([lookRef, state = restored[i]] {
            if (lookRef) lookRef->Play(state);
        });
    }
    zone.phases[0].Bind(zoneRef, &GatheringZoneController::ActivateZone);
    zone.phasesWithoutEffects[0].Bind(zoneRef, &GatheringZoneController::ActivateZone);
    zone.phases[2].Bind(zoneRef, &GatheringZoneController::DeActivateZoneActivation);
    zone.phases[2].AddListener([zoneRef] {
        if (GatheringZoneController* spent = zoneRef.Get()) spent->StartRoutine(LetTheHeroGo(zoneRef));
    });
    // Restoring a spent look closes the area at once; a late close could follow the full look.
    zone.phasesWithoutEffects[2].AddListener([zoneRef] {
        if (GatheringZoneController* spent = zoneRef.Get())
            if (engine::Object* area = spent->zone.Get()) area->SetActive(false);
    });
    zone.usesToChangePhase = {3, 6};
    zone.hoursToStopGrowing = 3;
}

void AddTreeZone(engine::Scene& scene) {
    engine::Object& tree = AddSolid(scene, "TreeZone", {6.0f, -20.0f, 0.0f}, {0.6f, 0.6f}, "Tree.Oak");
    engine::Animator& look = tree.AddComponent<engine::Animator>();
    look.controller = ZoneLooks("TreeZone", "Tree.Oak", "Tree.Oak.Worked",
                                art::ArtFrames("Tree.Oak.Fall", art::TreeFallFrames), "Tree.Stump");
    GatheringZoneController& zone = tree.AddComponent<GatheringZoneController>();
    zone.id = ForestTreeZoneId;
    zone.type = GatheringZoneController::TypeOfMaterial::Wood;
    zone.treeZone = Enums::MapZones::Forest;
    zone.tweensFoliage = {engine::Ref<TweenUtilities>(&AddShake(tree))};
    tree.AddComponent<CopyGatheringZoneID>();
    // The felled tree's crown and trunk fade away once it is down.
    FadeTreeFolliage& fade = tree.AddComponent<FadeTreeFolliage>();
    fade.trunk = engine::Ref<engine::SpriteRenderer>(tree.GetComponent<engine::SpriteRenderer>());
    fade.delayToStartFade = 1.0f;
    fade.particles = {engine::Ref<engine::ParticleSystem>(&AddParticles(
        tree, "Leaves", {0.0f, 2.5f, 0.0f}, {0.4f, 0.7f, 0.3f, 1.0f}, 0.0f, 1.0f, 1.0f, false))};
    AddZoneParts(scene, tree, zone, 1);
    AddPhases(zone, look);
}

void AddRockZone(engine::Scene& scene) {
    engine::Object& rock = AddSolid(scene, "RockZone", {9.0f, -26.0f, 0.0f}, {0.8f, 0.6f}, "Rock.Full");
    engine::Animator& look = rock.AddComponent<engine::Animator>();
    look.controller =
        ZoneLooks("RockZone", "Rock.Full", "Rock.Cracked", {art::Art("Rock.Cracked")}, "Rock.Rubble");
    GatheringZoneController& zone = rock.AddComponent<GatheringZoneController>();
    zone.id = ForestRockZoneId;
    zone.type = GatheringZoneController::TypeOfMaterial::Stone;
    zone.typeGatherStone = GatheringZoneController::GatherStoneType::Normal;
    AddZoneParts(scene, rock, zone, 1);
    AddPhases(zone, look);
}

// Each tool lies here once per game: once taken it stays taken, across reloads and resumes.
void AddTool(engine::Runtime& runtime, const char* pickup, engine::Vector3 at, const char* oneTimeKey) {
    engine::Object* tool = runtime.Instantiate(pickup, at);
    ItemSource* source = tool ? tool->GetComponent<ItemSource>() : nullptr;
    if (!source) return;
    ItemCollectedOnSceneSave& once = tool->AddComponent<ItemCollectedOnSceneSave>();
    once.itemID = oneTimeKey;
    source->isItQuestItem = true; // not a dropped item: it never expires nor comes back with the scene
    const engine::Ref<ItemCollectedOnSceneSave> mark(&once);
    source->ItemCollected.AddListener([mark] {
        if (ItemCollectedOnSceneSave* taken = mark.Get()) taken->PickItem();
    });
}

} // namespace

// Registered with the pack, so a game resumed away from the forest still has the tools and the lens.
void RegisterGatheringTemplates(engine::Runtime& runtime) {
    AddTemplate(runtime, AxeVisual, [](engine::Object& root) { AddToolVisual(root, "Item.Axe"); });
    AddTemplate(runtime, PickaxeVisual, [](engine::Object& root) { AddToolVisual(root, "Item.Pickaxe"); });
    AddTemplate(runtime, ShovelVisualTemplate,
                [](engine::Object& root) { AddToolVisual(root, "Item.Shovel"); });
    for (const char* instrument : {"Ukulele", "Bongos", "Melodica", "Flute", "Sax"})
        AddTemplate(runtime, std::string("Instrument") + instrument, [instrument](engine::Object& root) {
            AddLook(root, std::string("Instrument.") + instrument, 0.0f);
        });
    AddTemplate(runtime, WateringCanVisualTemplate,
                [](engine::Object& root) { AddToolVisual(root, "Item.WateringCan"); });
    // The lens over the world, moved with the pointer or the stick; what it finds hidden shows. The
    // golden one shows what only it can find, such as the runes of the tower's last floor.
    for (const bool golden : {false, true})
        AddTemplate(runtime, golden ? GoldenLensTemplate : MagnifyingLensTemplate,
                    [golden](engine::Object& root) {
                        engine::SpriteRenderer& lens = root.AddComponent<engine::SpriteRenderer>();
                        lens.sprite = art::Art(golden ? "Item.GoldenGlass" : "Item.MagnifyingGlass");
                        lens.sortingLayerName = "Foreground";
                        root.transform.SetLocalScale({3.0f, 3.0f, 1.0f});
                        MagnifyingGlass& glass = root.AddComponent<MagnifyingGlass>();
                        glass.gameData = engine::Resources::Load<GameData>(GameDataPath);
                        glass.isGoldenGlass = golden;
                    });
    AddTemplate(runtime, WoodDrop,
                [](engine::Object& root) { BuildPickup(root, FindItem(WoodItemId), "Item.Wood"); });
    AddTemplate(runtime, AxePickup, [](engine::Object& root) {
        BuildPickup(root, FindItem(GatheringZoneController::AxeId), "Item.Axe");
    });
    AddTemplate(runtime, PickaxePickup, [](engine::Object& root) {
        BuildPickup(root, FindItem(GatheringZoneController::PickaxeId), "Item.Pickaxe");
    });
}

void AddForestGathering(engine::Scene& scene) {
    engine::Runtime& runtime = engine::Runtime::Current();
    const std::shared_ptr<ItemData> wood = FindItem(WoodItemId);
    const std::shared_ptr<ItemData> stone = FindItem(StoneItemId);
    RegisterGatheringTemplates(runtime);
    EquipHero(wood, stone);

    AddShakeTree(scene);
    AddTreeZone(scene);
    AddRockZone(scene);
    AddTool(runtime, AxePickup, {3.0f, -21.0f, 0.0f}, "ForestAxe");
    AddTool(runtime, PickaxePickup, {7.0f, -27.5f, 0.0f}, "ForestPickaxe");
}

} // namespace content
