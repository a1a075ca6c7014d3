#include "puzzles/boards/gears/MindyPointerController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/gears/MindySnapController.h"
#include "puzzles/boards/gears/RotatingGearsController.h"

void MindyPointerController::OnStart() {
    newPos = GetTransform().LocalPosition();
    roam = PointerRoam::UnderParent(newPos, limit);
    listenRoutine = StartRoutine(ListenToActionLater());
}

engine::Routine MindyPointerController::ListenToActionLater() {
    co_await engine::WaitForSeconds{ListenDelaySeconds};
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) co_return;
    inputKnown = gameData->AddInputControllerListener([this] {
        inputController = engine::Ref<InputController>(gameData->InputController());
        if (InputController* input = inputController.Get()) {
            grabPerformed = input->ActionPerformed.Subscribe([this] { GrabObj(); });
            clickPerformed = input->ActionPerformed.Subscribe([this] { ClickArrow(); });
        }
    });
}

void MindyPointerController::OnFrame() {
    HeroControl* hero = HeroControl::Current();
    const engine::Vector2 direction = hero ? hero->MovementDirection() : engine::Vector2{};
    const float step = Speed * engine::Time::DeltaTime();
    newPos = roam.Clamp(newPos + engine::Vector3{direction.x * step, direction.y * step, 0.0f});
    GetTransform().SetLocalPosition(newPos);
}

void MindyPointerController::Hover(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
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
    waiting = true;
    unlockRoutine = StartRoutine(Unlock());
    RotatingGearsController* gear = objSelected.Get();
    if (!gear) return;
    MindySnapController* slots = snap.Get();
    if (canSelectObj) {
        if (!isOnObjToSelect) return;
        gear->GetTransform().SetParent(&GetTransform(), true);
        canSelectObj = false;
        if (engine::SpriteRenderer* look = renderer.Get())
            look->color = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
        if (slots) {
            slots->currentSelectectGear = engine::Ref<engine::Object>(&gear->GetObject());
            slots->EmptySpace();
        }
        return;
    }
    gear->GetTransform().SetParent(GetTransform().Parent(), true);
    if (slots) {
        slots->currentSelectectGear = engine::Ref<engine::Object>(&gear->GetObject());
        slots->Snap();
    }
    objSelected.Reset();
    canSelectObj = true;
    if (engine::SpriteRenderer* look = renderer.Get()) look->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    eventToInvokeWhenReleased.Invoke();
}

void MindyPointerController::ClickArrow() {
    if (!isOnArrow) return;
    eventToInvokeWhenClickArrow.Invoke();
    if (engine::Object* object = objToInteract.Get())
        if (PointerInteractuable* button = object->GetComponent<PointerInteractuable>())
            button->InvokeEvent();
}
