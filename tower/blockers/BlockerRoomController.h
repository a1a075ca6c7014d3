#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
class Tilemap;
} // namespace engine
class BlockerRoomData;
struct BlockerRoomDataSettings;
class Gate;
class TowerData;

// A blocker room's scene: which room of the data it is (the one after the floor the hero came from),
// painted in that room's colours, its ways up and back wired to the room's gates.
class BlockerRoomController final : public engine::Component {
public:
    // The keys that may still hold the hero as he comes in: the hearts door's and this room's own.
    static constexpr std::string_view HeartsDoorKey = TowerHeartsDoorContoller::HeroKey;
    static constexpr std::string_view HeroKey = "blockerroomcontroller";

    std::shared_ptr<BlockerRoomData> blockerRoomData;
    std::shared_ptr<TowerData> towerData;
    int currentBlockerRoomIndex = 0;
    int currentTowerRoomIndex = 0;
    bool hasMoreDecorations = false;
    engine::Color cornersColor = engine::Color::White();
    engine::Color wallsColor = engine::Color::White();
    engine::Color floorColor = engine::Color::White();
    engine::Ref<Gate> upGate, backGate, upgateFinal;
    int lastBlockerRoomIndex = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> DoorRenderers;
    engine::Ref<engine::Tilemap> floorTiles;
    std::vector<engine::Ref<engine::Tilemap>> wallTiles;
    engine::Ref<engine::Tilemap> cornerTiles;
    std::vector<engine::Ref<engine::Object>> decorationsVariations;

    void SetUpRoom(const BlockerRoomDataSettings& settings);
    // The way up: the hub comes back as the floor after the room.
    void ChangeRoom();

protected:
    void OnStart() override;

private:
    const BlockerRoomDataSettings* Settings() const;
};
