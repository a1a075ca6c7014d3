/*
 * Supplies what the push rooms have in common: the hero's entry point, the hall with or without a
 * dividing wall, and the pads, levers and camera zones the puzzles are played with. The helpers
 * set up the look, the solid or trigger shape and the listeners, then leave the puzzle's own
 * reaction to the caller: a pad and a lever are returned for wiring, and a camera zone takes a
 * callback. Listeners capture handles or callbacks by value because they outlive the helper that
 * added them. The room builders are only declared here.
 */
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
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
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/tools/PushableObject.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/rooms/ball/BallPuzzle.h"
#include "puzzles/rooms/ball/BallPuzzle2Controller.h"
#include "puzzles/rooms/bear/BearPuzzleController.h"
#include "puzzles/rooms/bear/BearPuzzleEyes.h"
#include "puzzles/rooms/beaver/BeaverPuzzleController.h"
#include "puzzles/rooms/dice/DicePuzzleController.h"
#include "puzzles/rooms/dice/RotatingDice.h"
#include "puzzles/rooms/dice/SwitchDicePuzzle.h"
#include "puzzles/rooms/rabbit/RabbitPuzzleController.h"
#include "puzzles/rooms/rabbit/RabbitSwitches.h"
#include "puzzles/rooms/shared/RabbitMultiplier.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/shared/ZadClone.h"
#include "puzzles/rooms/sue/LightsSuePuzzle.h"
#include "puzzles/rooms/sue/StatueSuePuzzle.h"
#include "puzzles/rooms/sue/SuePuzzleController.h"
#include "tower/blocks/Door.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/Movable.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/scenery/DepthSort.h"
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the push rooms share; each room is built in its own file.
namespace content::pushrooms {

// Midway across the hall and one row above its lowest floor row, y = -6.
constexpr engine::Vector3 Entry{0.0f, -5.0f, 0.0f};

inline void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Color background) {
    PrepareTowerRoom(scene, sceneName, Entry, background);
    AddHallCamera(scene); // the whole hall in view: where each ball will stop is read at a glance
}

// A stone hall, 19 by 12 cells of floor from (-9, -6) to (9, 5). `split` walls it across at y = 0,
// leaving a doorway two cells wide at x = 0 and 1.
inline art::GroundMap Hall(std::uint32_t seed, bool split = false) {
    // Both kinds start from the same corner, so room coordinates mean the same in either. Only the
    // plain hall is given its size here; SplitHall takes just the corner and the seed.
    return split ? SplitHall({-10.0f, -7.0f}, seed) : WalledHall({-10.0f, -7.0f}, 19, 12, seed);
}

// The pad is a trigger, so the hero and pushed things pass over it instead of being stopped.
// Nothing listens to it yet: the caller adds the component that reacts. Its picture goes on the
// "Ground" layer, apart from the standing pieces.
inline engine::Object& AddPad(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& pad = scene.CreateObject(name);
    pad.transform.SetPosition(at);
    engine::SpriteRenderer& look = pad.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Rabbit.Pad");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
    engine::BoxCollider2D& area = pad.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.6f};
    area.isTrigger = true;
    return pad;
}

// A lever on the wall: each use throws it the other way; pulled down is On.
inline Toggle& AddBankLever(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& leverObject = scene.CreateObject(name);
    leverObject.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(leverObject, "Lever.Up");
    // The solid socket is 0.7 wide and the interaction area below is 1.2 wide, so the hero can
    // work the lever while the socket keeps him off it.
    AddWall(scene, name + "Socket", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.7f, 0.4f});
    Toggle& lever = leverObject.AddComponent<Toggle>();
    // Both states are set to Off to agree with the "Lever.Up" picture given above; changing one
    // alone would let the picture and the state disagree.
    lever.initialState = Enums::OnOffStates::Off;
    lever.currentState = Enums::OnOffStates::Off;
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    // The lambda is copied into four listeners, so it holds a handle to the renderer and not a
    // reference to a local name.
    const auto show = [lookRef](bool pulled) {
        if (lookRef) lookRef->sprite = art::Art(pulled ? "Lever.Pulled" : "Lever.Up");
    };
    // The starting events are wired as well as the ordinary ones, so the picture also follows a
    // state that is announced at the start and not caused by a use.
    for (engine::Event<>* on : {&lever.TurnedOn, &lever.StartingTurnedOn})
        on->AddListener([show] { show(true); });
    for (engine::Event<>* off : {&lever.TurnedOff, &lever.StartingTurnedOff})
        off->AddListener([show] { show(false); });
    const engine::Ref<Toggle> leverRef(&lever);
    // A use only toggles the state; the picture changes through the events wired above. The same
    // sound plays in both directions.
    AddInteractable(leverObject, {1.2f, 1.2f}).InteractionReceived.AddListener([leverRef] {
        if (!leverRef) return;
        leverRef->ToggleState();
        TowerRoomStart::PlaySound("LV_00_TOWER_LEVER_DOWN");
    });
    return lever;
}

// A zone across a part that turns that part's camera on as the hero walks in.
inline void AddCameraZone(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                          engine::Vector2 size, std::function<void()> turn) {
    // Whatever carries the "Player" tag sets the zone off, and it does so on every entry, so the
    // callback must bear being run repeatedly. It is called without a test, and an empty
    // std::function would throw at that moment.
    engine::Object& zone = scene.CreateObject(name);
    zone.transform.SetPosition(at);
    CollisionListener& area = AddArea(zone, "Area", {}, size);
    // The listener below waits for TriggerEnter, so the area has to be a trigger; a solid one
    // would also block the hero's way.
    area.SetAsTrigger(true);
    area.TriggerEnter.AddListener([turn = std::move(turn)](engine::Collider2D& other) {
        if (other.GetObject().CompareTag("Player")) turn();
    });
}

// Each builder fills a scene it is given and returns nothing, which lets it be registered as a
// plain function.
void BuildBallPuzzleScene(engine::Scene& scene);
void BuildRabbitPuzzleScene(engine::Scene& scene);
void BuildDicePuzzleScene(engine::Scene& scene);
void BuildBeaverPuzzleScene(engine::Scene& scene);
void BuildSuePuzzleScene(engine::Scene& scene);
void BuildBearPuzzleScene(engine::Scene& scene);

} // namespace content::pushrooms
