#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "puzzles/boards/common/BoardCursor.h"
#include "puzzles/boards/common/PointerRoam.h"
#include <memory>
#include <string>

// A board pointer that carries pieces: steered by the movement input at a fixed speed within its
// box, it picks up the piece under it with the action button and drops it with the next press.
class PointerBSPuzzles final : public BoardCursor {
public:
    static constexpr float Speed = 2.0f;
    static constexpr float ReleasedEventDelay = 1.0f;

    engine::Event<> eventToInvokeWhenGrab;
    engine::Event<> eventToInvokeWhenReleased;
    engine::Vector2 limit;
    std::string tagObjToCollide;
    engine::Vector2 currentLimit;
    engine::Ref<engine::Object> objSelected;
    engine::Vector3 newPos;
    bool canSelectObj = true;
    engine::RoutineSlot eventRoutine;

    void GrabObj();
    const PointerRoam& Roam() const { return roam; }

    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Hover(engine::Collider2D& other) override;
    void OnAction() override { GrabObj(); }
    engine::Routine ReleasedLater();

    PointerRoam roam;
    bool underParent = false;
};
