/*
 * Moves the board's pointer and carries disks with it. Hovering notes the disk, pillar or arrow
 * under the pointer; a press then lifts the noted disk or drops the one in hand. canSelectObj is
 * false while a disk is held, and both the triggers and GrabObj depend on it.
 */
#include "puzzles/boards/hanoi/PointerHanoiPuzzle.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"

void PointerHanoiPuzzle::OnStart() {
    newPos = GetTransform().LocalPosition();
    roam = PointerRoam::UnderParent(newPos, limit);
    ListenToActionLater();
}

void PointerHanoiPuzzle::OnAction() {
    GrabObj();
    ClickArrow();
}

void PointerHanoiPuzzle::OnFrame() {
    // The clamped position is stored, so pushing against the edge builds up no distance that would
    // have to be undone first.
    newPos = roam.Clamp(newPos + InputStep(Speed));
    GetTransform().SetLocalPosition(newPos);
}

void PointerHanoiPuzzle::Hover(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
    // While a disk is in hand, passing over another must not replace it as the selection.
    if (object.CompareTag("Token") && canSelectObj) {
        if (HanoiDisk* d = object.GetComponent<HanoiDisk>()) {
            objSelected = engine::Ref<HanoiDisk>(d);
            isOnObjToSelect = true;
        }
    } else if (object.CompareTag("HanoiTower")) {
        isOnTower = true;
    } else if (object.CompareTag("Respawn")) {
        isOnArrow = true;
    }
}

void PointerHanoiPuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
    // The held disk stays selected even if its trigger ends during the carry, otherwise the next
    // press would have nothing to drop.
    if (object.CompareTag("Token") && canSelectObj) {
        objSelected.Reset();
        isOnObjToSelect = false;
    } else if (object.CompareTag("HanoiTower")) {
        isOnTower = false;
    } else if (object.CompareTag("Respawn")) {
        isOnArrow = false;
    }
}

void PointerHanoiPuzzle::Tint(bool holding) {
    if (engine::SpriteRenderer* look = renderer.Get())
        look->color = holding ? engine::Color(0.0f, 1.0f, 1.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void PointerHanoiPuzzle::GrabObj() {
    HanoiDisk* d = objSelected.Get();
    if (!d) return;
    if (canSelectObj) {
        if (!isOnObjToSelect || !d->canMove) return;
        // As a child of the pointer the disk follows it without code of its own in OnFrame.
        d->GetTransform().SetParent(&GetTransform(), true);
        if (auto* look = d->GetObject().GetComponent<engine::SpriteRenderer>()) look->sortingOrder = 1;
        canSelectObj = false;
        Tint(true);
        return;
    }
    // The disk is back in the board's frame and the selection is cleared before the event is
    // raised, so listeners can place the disk by local position.
    d->GetTransform().SetParent(GetTransform().Parent(), true);
    if (auto* look = d->GetObject().GetComponent<engine::SpriteRenderer>()) look->sortingOrder = 0;
    objSelected.Reset();
    canSelectObj = true;
    Tint(false);
    eventToInvokeWhenReleased.Invoke();
    HanoiPuzzleController* room = controller.Get();
    // Asked after the event, in case a listener has just finished the board. What counts is the
    // pointer being on a pillar, not the disk.
    if (!isOnTower && room && !room->PuzzleFinished()) room->ResetPuzzle();
}

void PointerHanoiPuzzle::ClickArrow() {
    if (isOnArrow) eventToInvokeWhenClickArrow.Invoke();
}
