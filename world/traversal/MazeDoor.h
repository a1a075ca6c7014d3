#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine
class DirectionalTrigger;
class GameData;
class HeroBody;
class HeroControl;

// A small door of a maze: the hero walks into it, may shrink or regain his size, and comes out of
// the connected door.
class MazeDoor final : public engine::Component {
public:
    static constexpr float HoldInsideSeconds = 1.0f;
    static constexpr float FreeSeconds = 0.01f;
    static constexpr float RearmSeconds = 0.05f;
    static constexpr float CoverClearSeconds = 0.1f;

    std::shared_ptr<GameData> gameData;
    engine::Ref<MazeDoor> connectedDoor; // none leaves the hero inside this door
    engine::Transform* enter = nullptr;  // children of the door
    engine::Transform* exit = nullptr;
    float exitDuration = 0.2f;
    float enterDuration = 0.2f;
    engine::Ref<DirectionalTrigger> directionalTrigger;
    bool isEntering = false;
    bool isLeaving = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> fadeSprites;
    bool allowOnlyScaled = false;
    bool scaleDownWhenPlayerEnter = false;
    bool resetScaleWhenPlayerExit = false;
    bool resetScaleWhenPlayerEnter = false;

    engine::Transform* Enter() const { return enter; }
    engine::Transform* Exit() const { return exit; }

    void PlayerEntered() { EnterDoor(); }
    void EnterDoor();
    void ExitDoor();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine EnterDoorRoutine();
    engine::Routine ExitDoorRoutine();
    HeroBody* Hero() const;
    HeroControl* Control() const;
    void SetCoverAlpha(float alpha) const;
    void HoldHero(HeroBody& hero);
    void FreeHero();

    engine::Subscription actionPerformed;
    engine::RoutineSlot enterRoutine;
    engine::RoutineSlot exitRoutine;
    bool holdingMovement = false; // this door has taken the hero's control away
};
