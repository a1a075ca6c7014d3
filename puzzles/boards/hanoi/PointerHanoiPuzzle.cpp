#include "puzzles/boards/hanoi/PointerHanoiPuzzle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "puzzles/boards/hanoi/HanoiDisk.h"
#include "puzzles/boards/hanoi/HanoiPuzzleController.h"

void PointerHanoiPuzzle::OnStart() {
    newPos = GetTransform().LocalPosition();
    roam = PointerRoam::UnderParent(newPos, limit);
    listenRoutine = StartRoutine(ListenToActionLater());
}

engine::Routine PointerHanoiPuzzle::ListenToActionLater() {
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

void PointerHanoiPuzzle::OnFrame() {
    HeroControl* hero = HeroControl::Current();
    const engine::Vector2 direction = hero ? hero->MovementDirection() : engine::Vector2{};
    const float step = Speed * engine::Time::DeltaTime();
    newPos = roam.Clamp(newPos + engine::Vector3{direction.x * step, direction.y * step, 0.0f});
    GetTransform().SetLocalPosition(newPos);
}

void PointerHanoiPuzzle::Hover(engine::Collider2D& other) {
    engine::Object& object = other.GetObject();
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
        d->GetTransform().SetParent(&GetTransform(), true);
        if (auto* look = d->GetObject().GetComponent<engine::SpriteRenderer>()) look->sortingOrder = 1;
        canSelectObj = false;
        Tint(true);
        return;
    }
    d->GetTransform().SetParent(GetTransform().Parent(), true);
    if (auto* look = d->GetObject().GetComponent<engine::SpriteRenderer>()) look->sortingOrder = 0;
    objSelected.Reset();
    canSelectObj = true;
    Tint(false);
    eventToInvokeWhenReleased.Invoke();
    HanoiPuzzleController* room = controller.Get();
    if (!isOnTower && room && !room->PuzzleFinished()) room->ResetPuzzle();
}

void PointerHanoiPuzzle::ClickArrow() {
    if (isOnArrow) eventToInvokeWhenClickArrow.Invoke();
}
