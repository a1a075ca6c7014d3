/*
 * Supplies the common parts of the clone rooms: where the hero enters, the hall's ground map, the
 * room setup, and helpers that place sprites, statues, cameras and the caged reward. The helpers
 * return what they made, so a room's builder can hand those objects on to its puzzle controller.
 * Functions with bodies are inline because the header is meant for several source files. The
 * builders declared at the end are defined elsewhere and reach the runtime through
 * RegisterCloneRooms.
 */
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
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
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/pickups/ItemSource.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/rooms/catlaser/LaserRoomController.h"
#include "puzzles/rooms/crow/ColorColiderController.h"
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "puzzles/rooms/owl/LeverController.h"
#include "puzzles/rooms/owl/MaskController.h"
#include "puzzles/rooms/owl/ZadFaries.h"
#include "puzzles/rooms/pig/PigTrapped.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/FocusCatEyesEvent.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/MirrorBehavior.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

// What the clone rooms share; each room is built in its own file.
namespace content::clonerooms {

// ---- What the four rooms share ----------------------------------------------------------------

constexpr engine::Vector3 Entry{0.0f, -5.0f, 0.0f};
constexpr int BeamLayer = 9; // the mirrors and the eyes: nothing else stops a beam

// Entry lies midway across the hall and one row above its lowest floor row, y = -6, so the hero
// starts clear of the south wall.
inline void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Color background) {
    PrepareTowerRoom(scene, sceneName, Entry, background);
    AddHallCamera(scene); // the whole hall in view at once: the puzzle is seen as one
}

// One stone hall, 19 by 12 cells of floor from (-9, -6) to (9, 5). `walls` puts the crow room's two
// inner walls in, each with a doorway two cells high.
inline art::GroundMap Hall(std::uint32_t seed, bool walls) {
    art::GroundMap map = WalledHall({-10.0f, -7.0f}, 19, 12, seed);
    // Rows count from the top down while y grows upwards: row 3 is y = 5 and row 14 is y = -6.
    // Columns start at x = -10, so columns 5 and 15 are the walls at x = -5 and x = 5.
    for (int row = 3; row < 15; ++row) {
        const float y = -7.0f + static_cast<float>(15 - row);
        // The two rows skipped, 8 and 9, are y = 0 and y = -1 and form the doorway. Comparing
        // floats exactly works here because each y is a small whole number.
        if (walls && y != 0.0f && y != -1.0f) map.rows[row][5] = map.rows[row][15] = '#';
    }
    return map;
}

// The place is a world position although the piece becomes a child, so a parent standing at (2, 0)
// does not shift it. The parent still carries the piece along when it moves later.
inline engine::Object& AddPiece(engine::Object& parent, const std::string& name, const char* look,
                                engine::Vector3 at, int order) {
    engine::Object& piece = parent.CreateChild(name);
    piece.transform.SetPosition(at);
    AddLook(piece, look).sortingOrder = order;
    return piece;
}

inline engine::Object& AddStatue(engine::Scene& scene, const char* look, engine::Vector3 at) {
    engine::Object& statue = scene.CreateObject("Statue");
    statue.transform.SetPosition(at);
    AddLook(statue, look);
    // The foot is made in the scene and not under the statue, reaching from the statue's position
    // to 0.6 above it. Moving or hiding the returned statue therefore leaves the solid part where
    // it is.
    AddWall(scene, "StatueFoot", at + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.8f, 0.6f});
    return statue;
}

// The plinth, the reward and the coin under the cage. `collected` runs when the reward is taken.
inline RewardCage AddReward(engine::Scene& scene, engine::Vector3 plinthAt, int itemId,
                            std::function<void()> collected, bool itemShown) {
    const RewardCage parts = AddRewardCage(scene, plinthAt, itemId);
    parts.source.ItemCollected.AddListener(std::move(collected));
    parts.item.SetActive(itemShown);
    // The coin starts hidden whatever itemShown says; the room gets it in the returned parts and
    // decides when to show it.
    parts.coin.SetActive(false);
    return parts;
}

// Wraps the new camera object in a handle, ready to be stored in a controller's field; the room
// object is its parent.
inline engine::Ref<engine::Object> Camera(engine::Object& room, const std::string& name, engine::Vector3 at,
                                          float size) {
    return engine::Ref<engine::Object>(&AddCamera(room, name, at, size));
}

// RegisterTowerRoom takes these as plain functions, so they must keep the same signature.
void BuildDarkPuzzleScene(engine::Scene& scene);
void BuildPigPuzzleScene(engine::Scene& scene);
void BuildCrowPuzzleScene(engine::Scene& scene);
void BuildCatLaserPuzzleScene(engine::Scene& scene);

} // namespace content::clonerooms
