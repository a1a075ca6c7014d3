#include "puzzles/boards/common/PointerBSPuzzles.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"

void PointerBSPuzzles::OnStart() {
    engine::Transform& self = GetTransform();
    underParent = self.Parent() != nullptr;
    if (underParent) {
        newPos = self.LocalPosition();
        roam = PointerRoam::UnderParent(newPos, limit);
    } else {
        newPos = self.Position();
        roam = PointerRoam::InWorld(newPos, limit);
        currentLimit = roam.max;
    }
    listenRoutine = StartRoutine(ListenToActionLater());
}

engine::Routine PointerBSPuzzles::ListenToActionLater() {
    co_await engine::WaitForSeconds{ListenDelaySeconds};
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) co_return;
    // At once when the input hub is there already, else when it comes.
    inputKnown = gameData->AddInputControllerListener([this] {
        inputController = engine::Ref<InputController>(gameData->InputController());
        if (InputController* input = inputController.Get())
            actionPerformed = input->ActionPerformed.Subscribe([this] { GrabObj(); });
    });
}

void PointerBSPuzzles::OnFrame() {
    if (!inputController && gameData)
        inputController = engine::Ref<InputController>(gameData->InputController());
    HeroControl* hero = HeroControl::Current();
    const engine::Vector2 direction = hero ? hero->MovementDirection() : engine::Vector2{};
    const float step = Speed * engine::Time::DeltaTime();
    newPos += engine::Vector3{direction.x * step, direction.y * step, 0.0f};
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
    if (piece) piece->transform.SetParent(GetTransform().Parent(), true);
    objSelected.Reset();
    canSelectObj = true;
    if (GetObject().ActiveInHierarchy()) eventRoutine = StartRoutine(ReleasedLater());
}

engine::Routine PointerBSPuzzles::ReleasedLater() {
    co_await engine::WaitForSeconds{ReleasedEventDelay};
    eventToInvokeWhenReleased.Invoke();
}
