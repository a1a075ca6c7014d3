/*
 * Moves the viewfinder object from the hero's movement direction and clamps it so its frame stays
 * within the main camera's view. Half a second after start the hero is looked up; if present, he
 * is held and the movement sound paused, and later activations do this at once. Deactivation
 * releases the hold.
 */
#include "activities/photo/PhotoCameraMovements.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/faces/HeroControl.h"
#include "player/tools/PhotoCameraSkill.h"
#include <algorithm>

void PhotoCameraMovements::OnCreate() {
    if (engine::Camera* main = engine::Camera::Main()) camera = engine::Ref<engine::Camera>(main);
}

void PhotoCameraMovements::OnStart() {
    StartRoutine(WaitForHero());
}

engine::Routine PhotoCameraMovements::WaitForHero() {
    co_await engine::WaitForSeconds{0.5f};
    playerReady = HeroControl::Current() != nullptr;
    setUpGlass();
}

void PhotoCameraMovements::OnActivate() {
    setUpGlass();
}

void PhotoCameraMovements::setUpGlass() {
    if (!playerReady) return;
    hold.Hold(HeroControl::Current());
    if (engine::AudioSource* audio = movementAudio.Get()) audio->Pause();
}

void PhotoCameraMovements::OnDeactivate() {
    hold.Release();
}

void PhotoCameraMovements::OnFrame() {
    const HeroControl* hero = HeroControl::Current();
    const engine::Camera* main = camera.Get();
    if (!hero || !main) return;
    const engine::Vector2 direction = hero->MovementDirection();
    const engine::Vector3 at = GetObject().transform.Position();
    const engine::Vector3 low = main->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 high = main->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    // A view smaller than the frame makes the bounds cross, which std::clamp does not allow, so
    // the midpoint is used. With size.x 2, a view from -5 to 5 gives -4 to 4, while a view from 0
    // to 1 gives 1 and 0, hence 0.5.
    const auto clamp = [](float value, float from, float to) {
        return from <= to ? std::clamp(value, from, to) : (from + to) / 2.0f;
    };
    const float step = engine::Time::DeltaTime() * movementSpeed;
    const engine::Vector3 next{
        clamp(at.x + direction.x * step, low.x + size.x / 2.0f, high.x - size.x / 2.0f),
        clamp(at.y + direction.y * step, low.y + size.y / 2.0f, high.y - size.y / 2.0f),
        PhotoCameraSkill::cameraZ};
    const float dx = next.x - at.x;
    const float dy = next.y - at.y;
    const float moved = dx * dx + dy * dy;
    if (engine::AudioSource* audio = movementAudio.Get()) {
        // The thresholds are squared distances measured after clamping, so pushing against the
        // screen edge counts as standing still. Between 0.00001 and 0.01 units the sound keeps its
        // state.
        if (moved < 1e-10f)
            audio->Pause();
        else if (moved > 0.01f * 0.01f)
            audio->UnPause();
    }
    GetObject().transform.SetPosition(next);
}
