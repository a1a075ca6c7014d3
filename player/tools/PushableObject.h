#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class Object;
class Rigidbody2D;
} // namespace engine

// A crate-like object the hero pushes and pulls: kinematic until pushed, slowed by its friction,
// optionally kept inside a range. Decoration grid objects show the hints but never move.
class PushableObject final : public engine::Component {
public:
    static constexpr int EditorLayer = 17;
    static constexpr float EditorLayerDelay = 0.5f;
    static constexpr float BindDelay = 0.5f;

    engine::Ref<engine::Rigidbody2D> rigidbody; // taken from the object when unset
    float friction = 0.0f;                      // 0 = no resistance
    engine::Ref<engine::AudioSource> audioSrc;  // the drag sound
    bool IsItGridObject = false;
    bool canRestrictMovement = false;
    engine::Vector2 minMaxXPosition; // (min, max) of x
    engine::Vector2 minMaxYPosition; // (min, max) of y
    engine::Vector3 lastVisitedGrid;
    engine::Ref<engine::Object> zoomCamera;
    bool eventSuscribed = false;
    engine::Vector3 startPosition;

    // The speed factor the pusher moves at.
    float Friction() const { return 1.0f - friction; }
    void Friction(float value) { friction = value; }

    void StartPushing();
    void Push(engine::Vector2 movement);
    void StopPushing();
    void ResetPosition();
    void turnCamera(bool turnedOn);
    void PlayAudioSource();
    void StopAudioSource();
    void EnterEditorMode();
    void ExitEditorMode();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine BindEditorEvents();
    engine::Routine EditorLayerLater();
    // Runs after each physics step's simulation, so the object is never seen outside its range.
    engine::Routine KeepInRange();
    void Clamp();

    engine::Subscription editorEntered;
    engine::Subscription editorLeft;
    engine::RoutineSlot editorLayer;
};
