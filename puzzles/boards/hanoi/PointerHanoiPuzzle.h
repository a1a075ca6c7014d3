#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/PointerRoam.h"
#include <memory>

namespace engine {
class SpriteRenderer;
}
class GameData;
class HanoiDisk;
class HanoiPuzzleController;
class InputController;

// The Hanoi board's pointer: it lifts the top disk of a pillar and drops it with the next press; a
// drop away from every pillar puts the board back as it started.
class PointerHanoiPuzzle final : public engine::Component {
public:
    static constexpr float Speed = 2.0f;
    static constexpr float ListenDelaySeconds = 0.5f;

    engine::Event<> eventToInvokeWhenReleased;
    engine::Event<> eventToInvokeWhenClickArrow;
    engine::Vector2 limit;
    engine::Ref<HanoiPuzzleController> controller;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<HanoiDisk> objSelected;
    std::shared_ptr<GameData> gameData;
    engine::Ref<InputController> inputController;
    engine::Vector3 newPos;
    bool isOnObjToSelect = false;
    bool canSelectObj = true;
    bool isOnArrow = false;
    bool isOnTower = false;

    void GrabObj();
    void ClickArrow();

    void OnTriggerEnter2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Hover(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other);
    engine::Routine ListenToActionLater();
    void Tint(bool holding);

    PointerRoam roam;
    engine::Subscription inputKnown;
    engine::Subscription grabPerformed;
    engine::Subscription clickPerformed;
    engine::RoutineSlot listenRoutine;
};
