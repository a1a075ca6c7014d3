#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/BoardCursor.h"
#include "puzzles/boards/common/PointerRoam.h"
#include <memory>

namespace engine {
class SpriteRenderer;
}
class HanoiDisk;
class HanoiPuzzleController;

// The Hanoi board's pointer: it lifts the top disk of a pillar and drops it with the next press; a
// drop away from every pillar puts the board back as it started.
class PointerHanoiPuzzle final : public BoardCursor {
public:
    static constexpr float Speed = 2.0f;

    engine::Event<> eventToInvokeWhenReleased;
    engine::Event<> eventToInvokeWhenClickArrow;
    engine::Vector2 limit;
    engine::Ref<HanoiPuzzleController> controller;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<HanoiDisk> objSelected;
    engine::Vector3 newPos;
    bool canSelectObj = true;
    bool isOnArrow = false;
    bool isOnTower = false;

    void GrabObj();
    void ClickArrow();

    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other) override;
    void OnAction() override;
    void Tint(bool holding);

    PointerRoam roam;
};
