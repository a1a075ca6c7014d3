/*
 * Steers the tangram pointer inside its box and runs the grab, carry and drop cycle from the
 * action button. canSelectObj is the central state: true with an empty hand, false while a piece
 * hangs under the pointer. Trigger callbacks pick the candidate piece, GrabObj acts on it, and
 * Drop returns everything to the empty state. Leaving by the exit button or closing the window
 * goes through ResetBeforeDisable, which also sends the piece home.
 */
#include "puzzles/boards/common/PointerTangramPuzzle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroControl.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PuzzleWindow.h"
#include "puzzles/boards/tangram/PieceTangramPuzzle.h"

namespace {
constexpr const char* PieceTag = "Token";
constexpr const char* ExitButtonTag = "PuzzleController";
} // namespace

void PointerTangramPuzzle::OnActivate() {
    // A hovered piece of the last opening may have moved on since.
    isOnObjToSelect = false;
    canSelectObj = true;
    objSelected.Reset();
    rendererObjSelected.Reset();
}

void PointerTangramPuzzle::OnDeactivate() {
    // Hidden, it finds nothing under it: a piece hovered when the board closed is no longer there.
    isOnObjToSelect = false;
    isOnExitButton = false;
    // A carried piece keeps its reference, because ResetBeforeDisable still needs it to send the
    // piece home after the pointer is hidden.
    if (canSelectObj) objSelected.Reset();
}

void PointerTangramPuzzle::OnStart() {
    if (!renderer) renderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    // Local coordinates are used throughout, so the box moves with the board.
    newPos = GetTransform().LocalPosition();
    roam = PointerRoam::UnderParent(newPos, limit);
    listenRoutine = StartRoutine(ListenToActionLater());
}

engine::Routine PointerTangramPuzzle::ListenToActionLater() {
    co_await engine::WaitForSeconds{ListenDelaySeconds};
    // The controller is looked up after the wait; if there is none, no subscription is made and
    // the button stays without effect here.
    inputController = engine::Ref<InputController>(PuzzleWindow::Input());
    if (InputController* input = inputController.Get())
        actionPerformed = input->ActionPerformed.Subscribe([this] { GrabObj(); });
}

void PointerTangramPuzzle::OnFrame() {
    if (!inputController) inputController = engine::Ref<InputController>(PuzzleWindow::Input());
    HeroControl* hero = HeroControl::Current();
    // Without a hero the direction is zero and the pointer stands still.
    const engine::Vector2 direction = hero ? hero->MovementDirection() : engine::Vector2{};
    // Scaled by frame time, so the pace does not depend on the frame rate: at speed 6 a frame of
    // 0.02 seconds moves it 0.12 units.
    const float step = speed * engine::Time::DeltaTime();
    newPos += engine::Vector3{direction.x * step, direction.y * step, 0.0f};
    newPos = roam.Clamp(newPos);
    // Depth is taken from the transform each frame, so roaming changes only x and y.
    newPos.z = GetTransform().LocalPosition().z;
    GetTransform().SetLocalPosition(newPos);
}

void PointerTangramPuzzle::Hover(engine::Collider2D& other) {
    engine::Object& thing = other.GetObject();
    // The exit is tracked even while a piece is carried; pieces are ignored then, so the one in
    // hand stays selected.
    if (thing.CompareTag(ExitButtonTag)) {
        isOnExitButton = true;
        return;
    }
    if (!thing.CompareTag(PieceTag) || !canSelectObj) return;
    objSelected = engine::Ref<engine::Object>(&thing);
    isOnObjToSelect = true;
}

void PointerTangramPuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object& thing = other.GetObject();
    if (thing.CompareTag(ExitButtonTag)) {
        isOnExitButton = false;
        return;
    }
    if (!thing.CompareTag(PieceTag) || !canSelectObj) return;
    objSelected.Reset();
    isOnObjToSelect = false;
}

void PointerTangramPuzzle::Tint(bool carrying) const {
    if (engine::SpriteRenderer* look = renderer.Get())
        look->color = carrying ? engine::Color(0.0f, 1.0f, 1.0f, 1.0f) : engine::Color::White();
}

void PointerTangramPuzzle::GrabObj() {
    if (!GetObject().ActiveInHierarchy()) return; // every pointer of the room hears the button
    if (isOnExitButton) {
        // Cancels a second release event still waiting from an earlier drop, so it does not fire
        // after the exit.
        eventRoutine.Stop();
        isOnExitButton = false;
        // A piece in hand goes home first, or it would stay stuck to the pointer for the next opening.
        ResetBeforeDisable();
        onExitButtonPressedEvent.Invoke();
        return;
    }
    engine::Object* piece = objSelected.Get();
    // An empty hand over nothing falls through both branches, and the press does nothing.
    if (canSelectObj && isOnObjToSelect && piece) {
        piece->transform.SetParent(&GetTransform(), true);
        canSelectObj = false;
        rendererObjSelected =
            engine::Ref<engine::SpriteRenderer>(piece->GetComponent<engine::SpriteRenderer>());
        if (engine::SpriteRenderer* look = rendererObjSelected.Get())
            look->sortingOrder = CarriedSortingOrder;
        Tint(true);
        // Heard only while carrying: closing the window must then bring the piece home, and a
        // normal drop releases the subscription again.
        if (InputController* input = inputController.Get())
            closePuzzle = input->ActionClosePuzzle.Subscribe([this] { ResetBeforeDisable(); });
        return;
    }
    if (!canSelectObj) {
        closePuzzle.Release();
        Drop();
        eventToInvokeWhenReleased.Invoke();
        // The second call sees the piece after it has settled; a first call that solved the board
        // has hidden this pointer.
        if (GetObject().ActiveInHierarchy()) eventRoutine = StartRoutine(ReleasedAgainLater());
    }
}

// Shared by a normal drop and by closing. The piece and its renderer are dealt with before their
// references are reset, and the drawing order becomes 0 whatever it was before the grab.
void PointerTangramPuzzle::Drop() {
    if (engine::Object* piece = objSelected.Get()) piece->transform.SetParent(GetTransform().Parent(), true);
    if (engine::SpriteRenderer* look = rendererObjSelected.Get()) look->sortingOrder = 0;
    objSelected.Reset();
    rendererObjSelected.Reset();
    canSelectObj = true;
    Tint(false);
}

engine::Routine PointerTangramPuzzle::ReleasedAgainLater() {
    co_await engine::WaitForSeconds{delayWhenReleased};
    eventToInvokeWhenReleased.Invoke();
}

// With an empty hand this changes nothing, so it may be called on every exit. It raises no release
// event, unlike a drop by the player.
void PointerTangramPuzzle::ResetBeforeDisable() {
    if (!canSelectObj) {
        closePuzzle.Release();
        // Fetched before Drop, which clears objSelected; afterwards there would be no piece left
        // to send home.
        engine::Object* piece = objSelected.Get();
        Drop();
        if (PieceTangramPuzzle* home = piece ? piece->GetComponent<PieceTangramPuzzle>() : nullptr)
            home->ResetPos();
    }
    canSelectObj = true;
}

void PointerTangramPuzzle::OnDestroy() {
    actionPerformed.Release();
    closePuzzle.Release();
    PuzzleWindow::ClearCloseListeners();
}
