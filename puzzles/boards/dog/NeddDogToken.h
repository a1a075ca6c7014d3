#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include <vector>

namespace engine {
class Object;
}
class InputController;
class PointerInteractuable;
class TweenUtilities;

// The dog token of a board: it runs along the corridors by itself, stops at each junction marker,
// takes the only open way on its own and waits for an arrow where there are two. Picking up the
// board's balls solves it; a dead end or the finish starts it again behind a fade.
class NeddDogToken final : public engine::Component {
public:
    static constexpr float RayOffset = 0.35f;
    static constexpr float RayLength = 0.3f;
    static constexpr float TurnSeconds = 1.0f;
    static constexpr float ResetWaitSeconds = 0.75f;
    static constexpr float ResetFadeSeconds = 1.0f;
    static constexpr float ResetShownSeconds = 0.5f;
    static constexpr float SolvedWaitSeconds = 1.5f;

    float speed = 1.0f;
    int ballsNeeded = 3;
    engine::Ref<TweenUtilities> tween;
    engine::Ref<TweenUtilities> tweenEnd;
    engine::Vector2 startPos;
    engine::Event<> eventWhenPuzzleCompleted;
    engine::Ref<PointerInteractuable> arrowUp;
    engine::Ref<PointerInteractuable> arrowRight;
    engine::Ref<engine::Object> pointer;
    std::vector<engine::Ref<engine::Object>> balls;
    engine::Ref<InputController> inputController;
    bool isMoving = false;
    float currentSpeed = 0.0f;
    bool processInput = false;
    engine::RoutineSlot rotRoutine;
    engine::RoutineSlot resetRoutine;
    int ballsCollected = 0;
    bool canShowArrows = false;
    bool canGoUp = false;
    bool canGoRight = false;

    void Resume();
    void ResumeWithRotation();
    void Stop();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    bool SideOpen(engine::Vector2 along) const;
    void ShowArrows();
    void PutAtStart();
    engine::Routine Reset();
    engine::Routine EndPuzzle();
    engine::Routine Rotation(float newZRot);

    engine::RoutineSlot endRoutine;
};
