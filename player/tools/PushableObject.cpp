/*
 * Drives a movable object's physics body, its optional position range and its layer switch for
 * editor mode. A pusher calls StartPushing, then Push with a velocity, then StopPushing; grid
 * objects ignore all three. Activation starts two routines: one clamps the position after physics
 * steps, the other subscribes late to the input controller's editor and normal events.
 * Deactivation drops those subscriptions.
 */
#include "player/tools/PushableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"

namespace {

// Prefers the current hub's controller and searches the whole scene only when there is no hub or
// it has none; the result may be null.
InputController* FindInputHub(const engine::Component& self) {
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) return input;
    return self.GetRuntime().FindObjectOfType<InputController>();
}

} // namespace

void PushableObject::OnCreate() {
    if (IsItGridObject) GetObject().layer = 0;
    if (!rigidbody) rigidbody = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
}

void PushableObject::OnStart() {
    startPosition = GetTransform().Position();
}

void PushableObject::OnActivate() {
    StartRoutine(BindEditorEvents());
    StartRoutine(KeepInRange());
}

engine::Routine PushableObject::KeepInRange() {
    for (;;) {
        co_await engine::WaitForPhysicsStep{};
        if (canRestrictMovement) Clamp();
    }
}

void PushableObject::OnDeactivate() {
    editorEntered.Release();
    editorLeft.Release();
    eventSuscribed = false;
}

// Without a controller after the delay, eventSuscribed stays false and no retry follows until the
// next activation.
engine::Routine PushableObject::BindEditorEvents() {
    co_await engine::WaitForSeconds{BindDelay};
    InputController* input = FindInputHub(*this);
    if (!input) co_return;
    editorEntered = input->ActionEditor.Subscribe([this] { EnterEditorMode(); });
    editorLeft = input->ActionNormal.Subscribe([this] { ExitEditorMode(); });
    eventSuscribed = true;
}

void PushableObject::StartPushing() {
    if (IsItGridObject) return;
    if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

// With friction 0.25 the factor is 0.75, so a movement of 2 gives a velocity of 1.5; friction 1
// holds the object still.
void PushableObject::Push(engine::Vector2 movement) {
    if (IsItGridObject) return;
    if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetVelocity(movement * Friction());
}

void PushableObject::StopPushing() {
    if (IsItGridObject) return;
    if (engine::Rigidbody2D* body = rigidbody.Get()) {
        // A kinematic body keeps gliding at its last velocity, so the velocity is zeroed as well.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
    }
}

void PushableObject::ResetPosition() {
    GetTransform().SetPosition(startPosition);
}

void PushableObject::turnCamera(bool turnedOn) {
    if (engine::Object* camera = zoomCamera.Get()) camera->SetActive(turnedOn);
}

void PushableObject::PlayAudioSource() {
    if (engine::AudioSource* source = audioSrc.Get()) source->Play();
}

void PushableObject::StopAudioSource() {
    if (engine::AudioSource* source = audioSrc.Get()) source->Pause();
}

void PushableObject::EnterEditorMode() {
    editorLayer = StartRoutine(EditorLayerLater());
}

engine::Routine PushableObject::EditorLayerLater() {
    co_await engine::WaitForSeconds{EditorLayerDelay};
    GetObject().layer = EditorLayer;
}

void PushableObject::ExitEditorMode() {
    // A pending switch to the editor layer must not land after we are back.
    editorLayer.Stop();
    GetObject().layer = 0;
}

// Also forces z to 0. With an x range of (-2, 3), x = 3.4 becomes 3.
void PushableObject::Clamp() {
    engine::Vector3 position = GetTransform().Position();
    position.x = engine::Mathf::Clamp(position.x, minMaxXPosition.x, minMaxXPosition.y);
    position.y = engine::Mathf::Clamp(position.y, minMaxYPosition.x, minMaxYPosition.y);
    position.z = 0.0f;
    GetTransform().SetPosition(position);
}
