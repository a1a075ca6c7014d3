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
class Object;
class SpriteRenderer;
} // namespace engine
class MindySnapController;
class RotatingGearsController;

// The gears board's pointer: it carries a gear to another slot and presses the board's buttons. Each
// press locks it for half a second, so holding the button does not repeat.
class MindyPointerController final : public BoardCursor {
public:
    static constexpr float Speed = 2.0f;
    static constexpr float LockSeconds = 0.5f;

    engine::Event<> eventToInvokeWhenReleased;
    engine::Event<> eventToInvokeWhenClickArrow;
    engine::Vector2 limit;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<RotatingGearsController> objSelected;
    engine::Vector3 newPos;
    bool canSelectObj = true;
    bool isOnArrow = false;
    engine::Ref<engine::Object> objToInteract;
    engine::Ref<MindySnapController> snap;
    bool waiting = false;

    void GrabObj();
    void ClickArrow();

    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other) override;
    void OnAction() override;
    engine::Routine Unlock();

    PointerRoam roam;
    engine::RoutineSlot unlockRoutine;
};
