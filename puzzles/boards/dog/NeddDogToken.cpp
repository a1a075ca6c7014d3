/*
 * Runs the dog token as a loop between junction markers. Each physics step probes the front and
 * left sides, and while canShowArrows is set the result picks the next move; Resume and
 * ResumeWithRotation clear that flag, and OnFrame moves the token while isMoving is set. Touching
 * a marker calls Stop, which sets canShowArrows again and so reopens the decision. Balls are
 * counted in the trigger handler, and the Reset and EndPuzzle routines end a run.
 */
#include "puzzles/boards/dog/NeddDogToken.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFader.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/dog/DogRules.h"
#include <algorithm>

namespace {

InputController* HubInput() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetInputController() : nullptr;
}

UIFader* Fader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}

// Leaves an object alone when it is already in the wanted state, because ShowArrows asks again on
// every physics step.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get())
        if (target->ActiveSelf() != shown) target->SetActive(shown);
}

template <class T> void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* target = component.Get())
        if (target->GetObject().ActiveSelf() != shown) target->GetObject().SetActive(shown);
}

} // namespace

// Shared by activation and Reset. The balls are shown again here because picking one up only hides
// it.
void NeddDogToken::PutAtStart() {
    engine::Transform& self = GetTransform();
    self.SetLocalPosition({startPos.x, startPos.y, 0.0f});
    self.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    for (const engine::Ref<engine::Object>& ball : balls)
        SetShown(ball, true);
}

void NeddDogToken::OnActivate() {
    inputController = engine::Ref<InputController>(HubInput());
    isMoving = false;
    processInput = false;
    ballsCollected = 0;
    currentSpeed = speed;
    // Set without any marker being touched, so the first physics step already chooses the way out
    // of the start.
    canShowArrows = true;
    PutAtStart();
    // The arrows answer this token only, however often the board is shown.
    if (PointerInteractuable* right = arrowRight.Get()) {
        right->eventWhenPointerClicks.Clear();
        right->eventWhenPointerClicks.Bind(engine::Ref<NeddDogToken>(this), &NeddDogToken::Resume);
    }
    if (PointerInteractuable* up = arrowUp.Get()) {
        up->eventWhenPointerClicks.Clear();
        up->eventWhenPointerClicks.Bind(engine::Ref<NeddDogToken>(this), &NeddDogToken::ResumeWithRotation);
    }
}

void NeddDogToken::OnFrame() {
    if (!isMoving) return;
    engine::Transform& self = GetTransform();
    // The token faces along its local x axis: at 0 degrees it runs towards +x, at 90 towards +y.
    const engine::Vector3 facing = self.LocalRotation() * engine::Vector3{1.0f, 0.0f, 0.0f};
    self.SetLocalPosition(self.LocalPosition() + facing * (speed * engine::Time::DeltaTime()));
}

bool NeddDogToken::SideOpen(engine::Vector2 along) const {
    const engine::Vector3 centre = GetTransform().Position();
    const engine::Vector2 origin{centre.x + along.x * RayOffset, centre.y + along.y * RayOffset};
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, along, RayLength);
    const engine::Collider2D* collider = hit.collider;
    return !DogRules::Blocks(collider != nullptr, collider ? collider->GetObject().layer : 0,
                             collider && collider->isTrigger);
}

// The sides are the token's own axes and turn with it: its right is the way ahead, its up is the
// left turn. They are measured on every step, but acted on only while canShowArrows is set. Each
// outcome except Wait clears that flag, so one stop leads to one move.
void NeddDogToken::OnPhysicsStep() {
    const engine::Vector3 right = GetTransform().Right();
    const engine::Vector3 up = GetTransform().Up();
    canGoRight = SideOpen({right.x, right.y});
    canGoUp = SideOpen({up.x, up.y});
    if (canShowArrows) {
        switch (DogRules::AtJunction(canGoRight, canGoUp)) {
        case DogRules::Decision::TurnLeft:
            ResumeWithRotation();
            break;
        case DogRules::Decision::DeadEnd:
            // Cleared at once, or the next physics step would find the same dead end and start
            // Reset again during its wait.
            canShowArrows = false;
            resetRoutine = StartRoutine(Reset());
            break;
        case DogRules::Decision::GoStraight:
            Resume();
            break;
        case DogRules::Decision::Wait:
            break;
        }
    }
    // Runs after the decision, so a way taken automatically never shows its arrow; with both sides
    // open the pointer and both arrows appear.
    ShowArrows();
}

void NeddDogToken::ShowArrows() {
    SetShown(pointer, canShowArrows);
    SetShown(arrowRight, canShowArrows && canGoRight);
    SetShown(arrowUp, canShowArrows && canGoUp);
}

// Keeps the current rotation, so the token goes on the way it faces. Called by the right arrow as
// well as by the physics step.
void NeddDogToken::Resume() {
    if (TweenUtilities* wait = tween.Get()) wait->KillAll();
    isMoving = true;
    canShowArrows = false;
    currentSpeed = speed;
}

// Does not set isMoving: the token stands still while it turns, and Rotation starts it once the
// turn is done.
void NeddDogToken::ResumeWithRotation() {
    if (TweenUtilities* wait = tween.Get()) wait->KillAll();
    const DogRules::LeftTurn turn = DogRules::TurnLeftFrom(GetTransform().LocalEulerAngles().z);
    // 270 and -90 are the same facing, but from -90 the way to 0 is a single quarter turn.
    if (turn.wrapToMinusQuarter) GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    rotRoutine = StartRoutine(Rotation(turn.target));
    canShowArrows = false;
}

engine::Routine NeddDogToken::Rotation(float newZRot) {
    engine::Transform& self = GetTransform();
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, 0.0f, newZRot);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= TurnSeconds) {
            // Setting the exact target ends the turn on a clean angle, so small errors do not add
            // up over several junctions.
            self.SetLocalRotation(target);
            isMoving = true;
            currentSpeed = speed;
            co_return;
        }
        // Blends from the rotation reached so far, not from the one at the start, so the turn
        // closes in faster than a linear one.
        self.SetLocalRotation(engine::Quaternion::Lerp(self.LocalRotation(), target, elapsed / TurnSeconds));
        co_await engine::NextFrame{};
    }
}

void NeddDogToken::Stop() {
    currentSpeed = 0.0f;
    if (TweenUtilities* wait = tween.Get()) wait->TweenAll();
    isMoving = false;
    processInput = false;
    canShowArrows = true;
}

void NeddDogToken::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& marker = other.GetObject();
    if (marker.CompareTag("Token")) {
        const engine::Vector3 at = marker.transform.LocalPosition();
        // Snapping to the marker removes any overshoot before the sides are probed. The local
        // position is copied as it is, so token and marker need the same parent space.
        GetTransform().SetLocalPosition(at);
        Stop();
    } else if (marker.CompareTag("TEST")) {
        marker.SetActive(false);
        ++ballsCollected;
        // Compared for equality, so with ballsNeeded at 3 only the third ball starts the ending.
        if (ballsCollected == ballsNeeded) endRoutine = StartRoutine(EndPuzzle());
    } else if (marker.CompareTag("Finish")) {
        resetRoutine = StartRoutine(Reset());
    }
}

engine::Routine NeddDogToken::Reset() {
    co_await engine::WaitForSeconds{ResetWaitSeconds};
    // Checked after the wait, so a last ball picked up during it still wins over the restart.
    if (ballsCollected == ballsNeeded) co_return;
    inputController.Reset();
    isMoving = false;
    if (UIFader* fader = Fader()) fader->FadeIn(ResetFadeSeconds);
    co_await engine::WaitForSeconds{ResetFadeSeconds};
    // A turn still running would overwrite the start rotation and set the token moving again.
    rotRoutine.Stop();
    inputController = engine::Ref<InputController>(HubInput());
    isMoving = false;
    processInput = false;
    currentSpeed = speed;
    ballsCollected = 0;
    PutAtStart();
    // Lets the next physics step choose a way from the start position.
    canShowArrows = true;
    co_await engine::WaitForSeconds{ResetShownSeconds};
    if (UIFader* fader = Fader()) fader->FadeOut(ResetFadeSeconds);
}

engine::Routine NeddDogToken::EndPuzzle() {
    currentSpeed = 0.0f;
    inputController.Reset();
    isMoving = false;
    processInput = false;
    if (TweenUtilities* wait = tween.Get()) wait->KillAll();
    if (TweenUtilities* end = tweenEnd.Get()) end->TweenAll();
    // Leaves time for the closing tween before listeners hear that the board is solved.
    co_await engine::WaitForSeconds{SolvedWaitSeconds};
    if (eventWhenPuzzleCompleted.HasListeners()) eventWhenPuzzleCompleted.Invoke();
}
