/*
 * Integrates the movement input into newPos, clamps it to a box fixed at start and writes it to
 * the transform each frame. The action button toggles between grabbing and dropping, with
 * canSelectObj as the state: true means the hand is empty. Hover and OnTriggerExit2D change the
 * selection only in that state, so a carried piece cannot be swapped or forgotten on the way.
 */
#include "puzzles/boards/common/PointerBSPuzzles.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

void PointerBSPuzzles::OnStart() {
    engine::Transform& self = GetTransform();
    // Decides the coordinate frame for good: OnFrame writes local or world positions according to
    // this flag, and the box is in the same frame.
    underParent = self.Parent() != nullptr;
    if (underParent) {
        newPos = self.LocalPosition();
        // Starting at (1, -1) with limit (3, 2), the box under a parent runs from (-4, -1) to (4,
        // 1); in the world it would run from (-2, -3) to (4, 1).
        roam = PointerRoam::UnderParent(newPos, limit);
    } else {
        newPos = self.Position();
        roam = PointerRoam::InWorld(newPos, limit);
        currentLimit = roam.max;
    }
    ListenToActionLater();
}

void PointerBSPuzzles::OnFrame() {
    FindInputController();
    // newPos, not the transform, is the source of the position, so a move made elsewhere is
    // overwritten on the next frame.
    newPos += InputStep(Speed);
    newPos = roam.Clamp(newPos);
    if (underParent) {
        GetTransform().SetLocalPosition(newPos);
    } else {
        newPos.z = 0.0f;
        GetTransform().SetPosition(newPos);
    }
}

void PointerBSPuzzles::Hover(engine::Collider2D& other) {
    if (!canSelectObj || !other.GetObject().CompareTag(tagObjToCollide)) return;
    objSelected = engine::Ref<engine::Object>(&other.GetObject());
    isOnObjToSelect = true;
}

void PointerBSPuzzles::OnTriggerExit2D(engine::Collider2D& other) {
    if (!canSelectObj || !other.GetObject().CompareTag(tagObjToCollide)) return;
    objSelected.Reset();
    isOnObjToSelect = false;
}

void PointerBSPuzzles::GrabObj() {
    engine::Object* piece = objSelected.Get();
    if (canSelectObj) {
        if (!isOnObjToSelect || !piece) return;
        piece->transform.SetParent(&GetTransform(), true);
        canSelectObj = false;
        eventToInvokeWhenGrab.Invoke();
        return;
    }
    // The piece goes to the pointer's own parent, whatever it hung under before the grab.
    if (piece) piece->transform.SetParent(GetTransform().Parent(), true);
    // isOnObjToSelect may still be true, but with no object selected a new grab waits until Hover
    // finds one.
    objSelected.Reset();
    canSelectObj = true;
    if (GetObject().ActiveInHierarchy()) eventRoutine = StartRoutine(ReleasedLater());
}

engine::Routine PointerBSPuzzles::ReleasedLater() {
    co_await engine::WaitForSeconds{ReleasedEventDelay};
    eventToInvokeWhenReleased.Invoke();
}
