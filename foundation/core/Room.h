#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class GameData;
class RoomData;

namespace engine {
class VirtualCamera;
}

// Marks the room a scene shows: registers it in the registry and in its asset, and follows the hero
// once he is registered.
class Room final : public engine::Component {
public:
    std::shared_ptr<RoomData> roomData;
    engine::Ref<engine::VirtualCamera> roomCamera; // may be none
    std::shared_ptr<GameData> gameData;
    bool usePlayerAsTarget = false;

protected:
    void OnCreate() override;

private:
    void OnPlayerAssigned();

    static constexpr float framingVerticalDamping = 3.0f;
    // Dies with the room, so an unloaded room is never called back.
    engine::Subscription playerListener;
};
