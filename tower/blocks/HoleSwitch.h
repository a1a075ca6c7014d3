#pragma once
#include "engine/core/Component.h"
#include "engine/core/CoreFwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>

namespace engine {
class Collider2D;
}
class CollisionListener;
class CompletedQuestsData;
class Door;
class GameData;
class GroundHole;

// A pushable statue and its hole: once the statue's connector drops in, the door opens for good.
// "For good" is kept in the slot's save, one chest-style record per hole switch, so it neither
// leaks into another slot nor is lost on a restart; the completed-quest id is still announced for
// whoever listens to it in this run.
class HoleSwitch final : public engine::Component {
public:
    static constexpr const char* QuestId = "holeSwitch";
    static constexpr const char* HeroKey = "holeswitch";
    static constexpr float StatueMoveSeconds = 0.6f;

    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> incrustedStatue;
    engine::Ref<engine::Object> targetStatue;
    engine::Ref<engine::Object> switchConnector;
    engine::Ref<engine::Collider2D> collider; // solid once the hole is filled
    engine::Ref<engine::Object> camDoorFocus;
    engine::Ref<engine::Object> shakingCamera;
    engine::Ref<Door> door;
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    engine::Ref<CollisionListener> collisionListener;
    engine::Ref<GroundHole> groundHole;
    engine::Ref<engine::Object> dustParticles;
    // The save record's id; every hole switch of the game needs its own.
    std::string recordId = QuestId;

    // The slot's record says this hole was filled.
    bool IsDone() const;

protected:
    // On start, not creation: the door's own creation sets its initial state, and must come first.
    void OnStart() override;
    void OnDeactivate() override;

private:
    void StatueArrived(engine::Collider2D& other);
    void MarkDone() const;
    engine::Routine DoorSequence();

    engine::Subscription entered;
    HeroHold hold{HeroKey};
    bool filled = false;
};
