/*
 * Moves the pointer over the gears board and turns the action button into grabbing, dropping or
 * pressing. Hover and OnTriggerExit2D record the gear or button under the pointer, and OnAction
 * acts on that record. canSelectObj tells whether the pointer's hand is free; the snap controller
 * is told of each lift and drop.
 */
#include "puzzles/boards/gears/MindyPointerController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"

void MindyPointerController::OnStart() {
    newPos = GetTransform().LocalPosition();
    roam = PointerRoam::UnderParent(newPos, limit);
    ListenToActionLater();
}

void MindyPointerController::OnAction() {
    GrabObj();
    ClickArrow();
}

void MindyPointerController::OnFrame() {
    // The clamped value is stored, so pushing against the edge builds up no overshoot to undo
    // later.
    newPos = roam.Clamp(newPos + InputStep(Speed));
    GetTransform().SetLocalPosition(newPos);
}

void MindyPointerController::Hover(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
    // Gears are ignored while one is carried, so passing over another does not replace it.
    if (object.CompareTag("Token") && canSelectObj) {
        if (RotatingGearsController* gear = object.GetComponent<RotatingGearsController>()) {
            objSelected = engine::Ref<RotatingGearsController>(gear);
            isOnObjToSelect = true;
        }
    } else if (object.CompareTag("Respawn")) {
        isOnArrow = true;
        objToInteract = engine::Ref<engine::Object>(&object);
    }
}

void MindyPointerController::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
    // The same test keeps the carried gear selected when it leaves the trigger.
    if (object.CompareTag("Token") && canSelectObj) {
        objSelected.Reset();
        isOnObjToSelect = false;
    } else if (object.CompareTag("Respawn")) {
        isOnArrow = false;
        objToInteract.Reset();
    }
}

engine::Routine MindyPointerController::Unlock() {
    co_await engine::WaitForSeconds{LockSeconds};
    waiting = false;
}

void MindyPointerController::GrabObj() {
    if (waiting) return;
    // The lock starts even when no gear is under the pointer.
    waiting = true;
    unlockRoutine = StartRoutine(Unlock());
    RotatingGearsController* gear = objSelected.Get();
    if (!gear) return;
    MindySnapController* slots = snap.Get();
    if (canSelectObj) {
        if (!isOnObjToSelect) return;
        // As a child of the pointer, the gear follows it without any code per frame.
        gear->GetTransform().SetParent(&GetTransform(), true);
        canSelectObj = false;
        if (engine::SpriteRenderer* look = renderer.Get())
            look->color = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
        if (slots) {
            // Set before EmptySpace, which takes no argument naming the gear.
            slots->currentSelectectGear = engine::Ref<engine::Object>(&gear->GetObject());
            slots->EmptySpace();
        }
        return;
    }
    // Taken off the pointer before Snap, so it no longer moves along with it.
    gear->GetTransform().SetParent(GetTransform().Parent(), true);
    if (slots) {
        slots->currentSelectectGear = engine::Ref<engine::Object>(&gear->GetObject());
        slots->Snap();
    }
    // The next grab needs Hover to select a gear again.
    objSelected.Reset();
    canSelectObj = true;
    if (engine::SpriteRenderer* look = renderer.Get()) look->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Raised last, so listeners find the pointer free again.
    eventToInvokeWhenReleased.Invoke();
}

void MindyPointerController::ClickArrow() {
    if (!isOnArrow) return;
    eventToInvokeWhenClickArrow.Invoke();
    if (engine::Object* object = objToInteract.Get())
        if (PointerInteractuable* button = object->GetComponent<PointerInteractuable>())
            button->InvokeEvent();
}
