/*
 * Runs the magnifying glass from opening to closing. OnStart announces the opening and, after a
 * short delay, binds the close inputs; setUpGlass holds the hero and switches the HUD once the
 * player is known. OnFrame moves the lens inside the camera view, and OnPhysicsStep times how long
 * a tagged collider stays under it before RevealTimer reveals it. TurnOffGlass is the regular way
 * out and sets closed, which stops the other callbacks from acting; OnDeactivate and OnDestroy
 * give back the inputs, the HUD and the hero.
 */
#include "player/tools/MagnifyingGlass.h"
#include "activities/digging/BookHunting.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "tower/blocks/RevealObjWithGlass.h"

namespace {

engine::Vector3 ToVector3(engine::Vector2 v) {
    return {v.x, v.y, 0.0f};
}

} // namespace

// The registry's controller comes first, the hub's second; null when neither has one.
InputController* MagnifyingGlass::InputHub() const {
    if (gameData)
        if (InputController* input = gameData->InputController()) return input;
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetInputController() : nullptr;
}

void MagnifyingGlass::OnStart() {
    StartRoutine(StartSequence());
}

engine::Routine MagnifyingGlass::StartSequence() {
    if (!camera) camera = engine::Ref<engine::Camera>(engine::Camera::Main());
    // Seeds the comparison in OnFrame, so a pointer that has rested since opening does not count
    // as mouse movement and pull the lens towards it.
    lastMousePosition = ToVector3(engine::Input::MousePosition());
    if (HubWorld* world = HubWorld::Current(); !gameData && world) gameData = world->SharedGameData();
    // The subscription is kept in a member because the handler captures this; OnDestroy releases
    // it.
    if (gameData)
        playerAssigned = gameData->AddPlayerListener([this] { OnPlayerAssigned(); });
    else
        engine::Log::Warning("MagnifyingGlass has no GameData set; the hero is not held while it is open.",
                             &GetObject());
    if (HubStory* hub = HubStory::Current()) {
        hub->InitializeGlassEvents();
        (isGoldenGlass ? hub->GetGoldenGlassOpened() : hub->GetNormalGlassOpened()).Invoke();
    }
    glassShown = true;
    // Nothing is subscribed until the wait is over, so a close input raised in that time reaches
    // no handler of this lens.
    co_await engine::WaitForSeconds{armSeconds};
    if (InputController* input = InputHub()) {
        // The three actions share one handler. If more than one fires for the same press, the
        // closed flag turns the later calls into no-ops.
        closePuzzle = input->ActionClosePuzzle.Subscribe([this] { TurnOffGlass(); });
        closeGlass = input->ActionCloseGlass.Subscribe([this] { TurnOffGlass(); });
        performed = input->ActionPerformed.Subscribe([this] { TurnOffGlass(); });
    }
}

void MagnifyingGlass::OnPlayerAssigned() {
    playerReady = true;
    setUpGlass();
}

void MagnifyingGlass::OnActivate() {
    setUpGlass();
}

void MagnifyingGlass::setUpGlass() {
    // OnActivate may come before the player is known; that call then does nothing and
    // OnPlayerAssigned repeats it. On a later reactivation playerReady is still set, so the hero
    // is held again at once.
    if (!playerReady || closed) return;
    HubHud* hub = HubHud::Current();
    if (hub) hub->DeactivatePauseWindowAndBag();
    // The registry's hero; the single instance only without a registry.
    PlayerController* registered = gameData ? gameData->Player() : nullptr;
    if (gameData)
        hold.Hold(registered);
    else
        hold.Hold();
    if (HeroHint* hero = gameData ? HeroHint::Of(registered) : HeroHint::Current()) hero->HideDialog();
    if (hub) hub->ShowExitGlassUI();
    controlsDisabled = true;
}

void MagnifyingGlass::OnFrame() {
    if (closed) return;
    // A touch on the UI leaves the lens where it is, so pressing a button does not drag it there.
    // lastMousePosition is not updated either.
    if (engine::Input::TouchCount() > 0)
        if (const engine::ui::EventSystem* ui = engine::ui::EventSystem::Current();
            ui && ui->IsPointerOverUI())
            return;
    if (!camera) camera = engine::Ref<engine::Camera>(engine::Camera::Main());
    const engine::Camera* view = camera.Get();
    if (!view) return;
    // The world positions of the screen's two opposite corners, taken anew each frame so the
    // limits follow a camera that moves or zooms.
    const engine::Vector3 lower = view->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 upper = view->ScreenToWorldPoint(
        {static_cast<float>(view->PixelWidth()), static_cast<float>(view->PixelHeight()), 0.0f});
    const engine::Vector3 pointer = ToVector3(engine::Input::MousePosition());
    const HeroControl* hero = gameData ? HeroControl::Of(gameData->Player()) : HeroControl::Current();
    const engine::Vector2 axis = hero ? hero->MovementDirection() : engine::Vector2();
    engine::Vector3 position = GetTransform().Position();
    // The limit is on the squared distance, so it stands for 0.00001 pixels: a move of one pixel
    // gives 1 and counts as mouse use, and only a resting pointer hands control to the movement
    // input.
    if ((pointer - lastMousePosition).SqrMagnitude() < 1e-10f) {
        isUsingMouse = false;
        // Scaled by frame time to be independent of frame rate: a full axis at speed 5 over a 0.02
        // s frame moves the lens 0.1 units.
        position = position + ToVector3(axis * (engine::Time::DeltaTime() * movementSpeed));
    } else {
        isUsingMouse = true;
        position = view->ScreenToWorldPoint(pointer);
    }
    // Half the lens size is kept free at each edge. With a view from -8 to 8 and a width of 2, the
    // centre stays between -7 and 7.
    position.x = engine::Mathf::Clamp(position.x, lower.x + size.x / 2.0f, upper.x - size.x / 2.0f);
    position.y = engine::Mathf::Clamp(position.y, lower.y + size.y / 2.0f, upper.y - size.y / 2.0f);
    // Set last, because the position converted from the screen carries a depth of its own.
    position.z = lensZ;
    GetTransform().SetPosition(position);
    lastMousePosition = pointer;
    lastAxis = axis;
}

void MagnifyingGlass::OnPhysicsStep() {
    if (closed) return;
    const engine::Vector3 position = GetTransform().Position();
    // The lens faces the viewer, so its forward axis projects to nothing: the collider under its centre.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({position.x, position.y}, {}, lookDistance);
    // With nothing under the centre the wait is cancelled, so coming back to the object starts the
    // full second again.
    if (!hit) {
        collider.Reset();
        timerToInvokeEvent.Stop();
        timerStarted = false;
        return;
    }
    if (!hit.collider->GetObject().CompareTag(HiddenTag)) return;
    collider = engine::Ref<engine::Collider2D>(hit.collider);
    // The flag stays set after the timer has fired and is cleared by an empty hit, so resting on
    // an object reveals it once and not every second.
    if (timerStarted) return;
    timerToInvokeEvent = StartRoutine(RevealTimer());
    timerStarted = true;
}

// The collider is read after the wait, so the one revealed is the latest tagged collider seen. The
// hub event fires even if that object has been destroyed meanwhile.
engine::Routine MagnifyingGlass::RevealTimer() {
    co_await engine::WaitForSeconds{revealSeconds};
    if (HubStory* hub = HubStory::Current())
        (isGoldenGlass ? hub->GetEventWhenGoldenGlassHits() : hub->GetEventWhenNormalGlassHits()).Invoke();
    if (engine::Collider2D* found = collider.Get()) {
        if (RevealObjWithGlass* hidden = found->GetObject().GetComponent<RevealObjWithGlass>())
            hidden->RevealObj();
        // A lost book's hidden spot shows on the ground and can be dug from now on.
        if (BookHunting* book = found->GetObject().GetComponent<BookHunting>()) book->RevealSpot();
    }
    engine::Log::Info("Event Invoked", &GetObject());
}

void MagnifyingGlass::CloseGlass(const engine::InputAction::CallbackContext& context) {
    // An input action reports several phases for one press; reacting to the start alone gives one
    // close request.
    if (context.started()) CloseGlass();
}

// Passes the request to the input controller and leaves the lens alone; the shutdown itself is in
// TurnOffGlass, which the subscribed close actions run.
void MagnifyingGlass::CloseGlass() {
    if (InputController* input = InputHub()) input->CloseGlass();
}

void MagnifyingGlass::UnbindCloseInputs() {
    closePuzzle.Release();
    closeGlass.Release();
    performed.Release();
}

void MagnifyingGlass::TurnOffGlass() {
    if (closed) return;
    // Set before any event is fired, so a listener that leads back here returns at once and
    // OnDestroy does not report the closing a second time.
    closed = true;
    glassShown = false;
    timerToInvokeEvent.Stop();
    UnbindCloseInputs();
    if (HubStory* hub = HubStory::Current()) {
        (isGoldenGlass ? hub->GetGoldenGlassClosed() : hub->GetNormalGlassClosed()).Invoke();
        hub->EndGlassEvents();
        HubHud::Current()->HideExitGlassUI();
    }
    GetRuntime().Destroy(GetObject());
}

void MagnifyingGlass::OnDeactivate() {
    // Only our own handlers go: tools, puzzle rooms and windows keep theirs on the close inputs.
    UnbindCloseInputs();
    if (HubHud* hub = HubHud::Current()) {
        hub->ActivatePauseWindowAndBag();
        hub->HideExitGlassUI();
    }
    controlsDisabled = false;
    // Released here as well as in OnDestroy, so a lens that is merely deactivated does not keep
    // the hero held.
    hold.Release();
}

void MagnifyingGlass::OnDestroy() {
    playerAssigned.Release();
    hold.Release();
    // A lens that goes without being closed (its scene unloaded) must not leave the hub believing a
    // glass is open, or puzzle windows would refuse to open from then on.
    if (!closed && glassShown)
        if (HubStory* hub = HubStory::Current()) {
            // glassShown is set in StartSequence together with the opening event, so a lens
            // destroyed before it ever started reports no closing.
            hub->GlassClosed();
            hub->EndGlassEvents();
        }
}
