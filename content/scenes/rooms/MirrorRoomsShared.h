#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/HeroAnimator.h"
#include "content/kit/HeroClone.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/tools/PushSkill.h"
#include "player/tools/PushableObject.h"
#include "puzzles/rooms/lucy/DarkZad.h"
#include "puzzles/rooms/lucy/LucyPuzzleController.h"
#include "puzzles/rooms/lucy/RaycastZadDisableMovement.h"
#include "puzzles/rooms/merlin/MerlinPuzzleController.h"
#include "puzzles/rooms/merlin/SwitchMerlinPuzzle.h"
#include "puzzles/rooms/merlin/TriggerColliderGate.h"
#include "puzzles/rooms/shared/TriggerEventCollisionStay.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include "world/scenery/DepthSort.h"
#include "world/travel/TeleportWindowController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>

// What the mirror rooms share; each room is built in its own file.
namespace content::mirrorrooms {

// ---- What the two rooms share -------------------------------------------------------------------

// Both halls: floor from (-7, -5) to (7, 4), walls around; the doorway back in the north wall.
constexpr engine::Vector3 DoorwayAt{-6.0f, 4.6f, 0.0f};
constexpr engine::Vector3 ZadStart{-6.0f, 2.8f, 0.0f};  // where the doorway sets the hero down
constexpr engine::Vector3 DarkStart{6.0f, -2.8f, 0.0f}; // his mirror image through the hall's middle
constexpr engine::Vector3 RewardAt{0.0f, 1.5f, 0.0f};

// The probes start just beyond a body the size of the hero's (half 0.25 wide, half 0.5 high), so a
// wall is seen before either of the pair touches it.
inline MirrorRules::Shape HeroProbes() {
    MirrorRules::Shape shape;
    shape.lift = 0.0f;
    shape.vertical = 0.55f;
    shape.spread = 0.2f;
    shape.side = 0.35f;
    shape.sideSpread = 0.4f;
    shape.length = 0.1f;
    return shape;
}

inline art::GroundMap MirrorHall(std::uint32_t seed) {
    art::GroundMap map;
    map.origin = {-8.0f, -6.0f};
    map.seed = seed;
    map.rows = {std::string(17, '+'), "+" + std::string(15, '^') + "+", std::string(17, '#')};
    for (int row = 0; row < 10; ++row)
        map.rows.push_back("#" + std::string(15, '_') + "#");
    map.rows.push_back(std::string(17, '#'));
    return map;
}

inline void PrepareMirrorRoom(engine::Scene& scene, const char* sceneName, engine::Color background,
                              engine::Color light) {
    PrepareTowerRoom(scene, sceneName, ZadStart, background);
    AddHallLight(scene, light);
    AddHallLamp(scene, {-3.0f, 4.4f, 0.0f});
    AddHallLamp(scene, {3.0f, 4.4f, 0.0f});
    // The whole hall at once: the pair is always seen together.
    engine::Object& view = scene.CreateObject("MirrorHallView");
    view.transform.SetPosition({0.0f, 0.4f, 0.0f});
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.orthographicSize = 6.6f;
    camera.priority = 15;
}

inline engine::Object& FloorPiece(engine::Object& parent, const std::string& name, const char* look,
                                  engine::Vector3 at, int order) {
    return AddFloorPiece(parent, name, look, at, order).GetObject();
}

// A row of stone posts, solid along its length, under `parent` at a local place.
inline engine::Object& AddBar(engine::Object& parent, const std::string& name, engine::Vector3 at,
                              int posts) {
    engine::Object& bar = parent.CreateChild(name);
    bar.transform.SetLocalPosition(at);
    for (int i = 0; i < posts; ++i) {
        engine::Object& post = bar.CreateChild(name + "Post" + std::to_string(i));
        post.transform.SetLocalPosition(
            {static_cast<float>(i) - 0.5f * static_cast<float>(posts - 1), -0.4f, 0.0f});
        AddLook(post, "Crow.Barrier.Stone");
    }
    bar.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    bar.AddComponent<engine::BoxCollider2D>().size = {static_cast<float>(posts), 0.6f};
    return bar;
}

inline CollisionListener& AddPlate(engine::Object& parent, const std::string& name, const char* look,
                                   engine::Vector3 at, engine::Vector2 size) {
    engine::Object& plate = FloorPiece(parent, name, look, at, 6);
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    return plate.AddComponent<CollisionListener>();
}

inline bool IsHero(engine::Collider2D& other) {
    return other.GetObject().GetComponent<PlayerController>() != nullptr;
}

inline engine::ui::Image& AddFog(engine::Scene& scene, const char* name) {
    engine::Object& canvas = AddScreenCanvas(scene, std::string(name) + "Canvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, name, {0.05f, 0.03f, 0.1f, 0.0f});
    return *fog.GetComponent<engine::ui::Image>();
}

// The dark double: the hero's figure in shadow, with its own mover, push skill and probes. The double
// comes before its mover on the object, so each physics step it sets the way before the mover walks it.
inline DarkZad& AddDarkZad(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& figure = scene.CreateObject("DarkZad");
    figure.tag = "Player"; // what holds the switches, and what the probes look through
    figure.SetActive(false);
    figure.transform.SetPosition(at);
    const HeroFigure parts = AddHeroFigure(figure, {0.3f, 0.22f, 0.42f, 0.92f}); // a shadow of the hero
    engine::Animator& animator = parts.animator;
    engine::Object& visual = parts.visual;
    engine::Rigidbody2D& body = parts.body;
    DarkZad& twin = figure.AddComponent<DarkZad>();
    Movement& walk = figure.AddComponent<Movement>();
    walk.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    walk.animator = engine::Ref<engine::Animator>(&animator);
    walk.velocity = 1.0f; // the hero's movement already carries his speed
    walk.visualContainer = engine::Ref<engine::Object>(&visual);
    PushSkill& push = figure.AddComponent<PushSkill>();
    push.animator = engine::Ref<engine::Animator>(&animator);
    push.movement = engine::Ref<Movement>(&walk);
    push.rigidbody = engine::Ref<engine::Rigidbody2D>(&body);
    push.gameData = engine::Resources::Load<GameData>(GameDataPath);
    push.pushableObjects = 1 << PushableLayer;
    figure.AddComponent<AudiosPlayerInvoke>();
    twin.anim = engine::Ref<engine::Animator>(&animator);
    twin.puppet = engine::Ref<engine::Object>(&visual);
    twin.movement = engine::Ref<Movement>(&walk);
    twin.darkZadPushSkill = engine::Ref<PushSkill>(&push);
    twin.probes = HeroProbes();
    return twin;
}

inline engine::Object& AddHeroProbe(engine::Scene& scene) {
    engine::Object& probe = scene.CreateObject("ZadProbe");
    probe.AddComponent<RaycastZadDisableMovement>().probes = HeroProbes();
    return probe;
}

// The reward in the open on its plinth, and the coin shown instead when it was taken before.
struct OpenReward {
    engine::Object& item;
    engine::Object& coin;
};
inline OpenReward AddOpenReward(engine::Object& parent, engine::Vector3 itemAt, int itemId,
                                engine::Ref<SavePuzzleController> save) {
    const engine::Vector3 plinthAt = itemAt - engine::Vector3{0.0f, 0.95f, 0.0f};
    engine::Object& plinth = parent.CreateChild("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    engine::Object& foot = plinth.CreateChild("RewardPlinthFoot");
    foot.transform.SetLocalPosition({0.0f, 0.3f, 0.0f});
    foot.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    foot.AddComponent<engine::BoxCollider2D>().size = {1.4f, 0.6f};
    engine::Object& item = parent.CreateChild("RewardItem");
    item.transform.SetPosition(itemAt);
    ItemSource& source = AddRewardItem(item, itemId);
    source.ItemCollected.AddListener([save] {
        if (SavePuzzleController* record = save.Get()) record->saveItemColected();
    });
    item.SetActive(false);
    engine::Object& coin = parent.CreateChild("RewardCoin");
    coin.transform.SetPosition(itemAt);
    AddRewardCoinLook(coin);
    coin.SetActive(false);
    return {item, coin};
}

void BuildLucyPuzzleScene(engine::Scene& scene);
void BuildMerlinPuzzleScene(engine::Scene& scene);

} // namespace content::mirrorrooms
