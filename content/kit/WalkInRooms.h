#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/LeverLook.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/names/TowerRooms.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/Waiter.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/book/BookControllerPuzzle.h"
#include "puzzles/rooms/changedir/ChangeDirPuzzleTrigger.h"
#include "puzzles/rooms/changedir/ChangeDirectionPuzzleController.h"
#include "puzzles/rooms/changedir/ObjToChangePathPuzzle.h"
#include "puzzles/rooms/glass/GlassRoomController.h"
#include "puzzles/rooms/mouse/MouseMazeController.h"
#include "puzzles/rooms/raglan/RaglanPuzzleController.h"
#include "puzzles/rooms/sirka/SirkaButtonController.h"
#include "puzzles/rooms/sirka/SirkaPuzzleController.h"
#include "puzzles/rooms/sirka/SirkaTorchController.h"
#include "tower/blocks/ButtonSwitch.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the walk-in rooms share; each room is built in its own file.
namespace content::walkinrooms {

using Dir = Enums::Direction;

// ---- What the rooms share ---------------------------------------------------------------------

// The hub, the hero (at `entry`), the room's cameras and its light. A developer jump straight here
// finds no hub and no hero yet.
inline void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry,
                        engine::Color background, engine::Color ambient) {
    PrepareTowerRoom(scene, sceneName, entry, background);
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& light = hall.AddComponent<engine::Light2D>();
    light.lightType = engine::Light2DType::Global;
    light.color = ambient;
}

// A stone hall of `width` by `height` floor cells whose middle cell is centred on `centre`.
inline art::GroundMap Hall(engine::Vector2 centre, int width, int height, std::uint32_t seed) {
    return WalledHall(
        {centre.x - static_cast<float>(width / 2 + 1), centre.y - static_cast<float>(height / 2 + 1)}, width,
        height, seed);
}

// A pressure plate that runs `pressed` each time the hero steps on it.
inline void AddPlate(engine::Object& parent, const std::string& name, engine::Vector3 at,
                     std::function<void()> pressed) {
    engine::Object& plate = parent.CreateChild(name);
    plate.transform.SetPosition(at);
    engine::SpriteRenderer& look = plate.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Plate.Up");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 8;
    ButtonSwitch& button = AddPlateSwitch(plate, look);
    button.OnButtonPressed.AddListener(std::move(pressed));
}

// A reward on a plinth with no cage over it, and the coin shown instead when it was taken before;
// both hidden until the room shows one.
struct OpenReward {
    engine::Object& item;
    engine::Object& coin;
    ItemSource& source;
};
inline OpenReward AddOpenReward(engine::Scene& scene, engine::Vector3 itemAt, int itemId) {
    const engine::Vector3 plinthAt = itemAt - engine::Vector3{0.0f, 0.95f, 0.0f};
    engine::Object& plinth = scene.CreateObject("RewardPlinth");
    plinth.transform.SetPosition(plinthAt);
    AddLook(plinth, "Plinth");
    AddWall(scene, "RewardPlinthWall", plinthAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.4f, 0.6f});
    engine::Object& item = scene.CreateObject("RewardItem");
    item.transform.SetPosition(itemAt);
    ItemSource& source = AddRewardItem(item, itemId);
    item.SetActive(false);
    engine::Object& coin = scene.CreateObject("RewardCoin");
    coin.transform.SetPosition(itemAt);
    AddRewardCoinLook(coin);
    coin.SetActive(false);
    return {item, coin, source};
}

// Full-screen fog over the room, clear until a room fades it in.
inline engine::ui::Image& AddFog(engine::Scene& scene, const char* name) {
    engine::Object& canvas = AddScreenCanvas(scene, std::string(name) + "Canvas", 40);
    engine::Object& fog = AddFullScreenImage(canvas, name, {0.08f, 0.06f, 0.14f, 0.0f});
    return *fog.GetComponent<engine::ui::Image>();
}

inline void Map(ChangeDirPuzzleTrigger& tile, std::vector<Dir> in, std::vector<Dir> out,
                std::vector<engine::Ref<engine::Object>> to) {
    tile.input = std::move(in);
    tile.output = std::move(out);
    tile.target = std::move(to);
}

void BuildChangeDirectionScene(engine::Scene& scene);
void BuildMouseScene(engine::Scene& scene);
void BuildSirkaScene(engine::Scene& scene);
void BuildRaglanScene(engine::Scene& scene);
void BuildBookScene(engine::Scene& scene);
void BuildGlassScene(engine::Scene& scene);

} // namespace content::walkinrooms
