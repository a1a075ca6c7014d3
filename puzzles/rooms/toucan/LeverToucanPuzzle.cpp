/*
 * Connects the reveal lever to the hero, the action button and the mask. After a delay TakeHero
 * finds the hero and subscribes to the button; triggers report whether he is in range, and
 * ToucanLever decides whether he has hold of it. OnFrame then either restores his normal speed or
 * keeps him still and changes the mask's width.
 */
#include "puzzles/rooms/toucan/LeverToucanPuzzle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"

void LeverToucanPuzzle::OnStart() {
    takeHero = StartRoutine(TakeHero());
}

engine::Routine LeverToucanPuzzle::TakeHero() {
    co_await engine::WaitForSeconds{startDelay};
    HeroBody* hero = HeroBody::Current();
    // Until this is set OnFrame does nothing, so the hero's speed is left alone during the delay.
    player = hero ? &hero->GetObject() : nullptr;
    // The speed to restore comes from the hero when he has a control; otherwise the field keeps
    // its set value.
    if (HeroControl* control = hero ? HeroControl::On(hero->GetObject()) : nullptr)
        initialVelocityPlayer = control->GetIniSpeed();
    HubWorld* hub = HubWorld::Current();
    InputController* input = hub ? hub->GetInputController() : nullptr;
    // Without an input controller the lever can't be grabbed, but the hero is already known and
    // OnFrame still sets his speed.
    if (!input) co_return;
    // The press is kept so that a hold arriving after a quick tap's release grabs nothing.
    pressed = input->ActionPressed.Subscribe([this] { lever.Pressed(); });
    holded = input->ActionHolded.Subscribe([this] { GrabLever(); });
    released = input->ActionReleased.Subscribe([this] { ReleaseLever(); });
}

void LeverToucanPuzzle::GrabLever() {
    if (lever.Holded()) engine::Log::Info("LeverGrabbed");
}

void LeverToucanPuzzle::ReleaseLever() {
    lever.Released();
}

void LeverToucanPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) lever.SetInRange(true);
}

void LeverToucanPuzzle::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving the range does not end a grab; only letting go of the button does. It does prevent a
    // new one.
    if (other.CompareTag("Player")) lever.SetInRange(false);
}

void LeverToucanPuzzle::OnFrame() {
    HeroBody* body = player ? HeroBody::On(*player.Get()) : nullptr;
    HeroControl* hero = player ? HeroControl::On(*player.Get()) : nullptr;
    Movement* mover = body && hero ? body->Movement() : nullptr;
    if (!mover) return;
    // The normal speed is written on every frame without a grab, not just once after release, so a
    // different speed set elsewhere is overwritten on the next frame.
    if (!lever.Grabbing()) {
        mover->Velocity(initialVelocityPlayer);
        hero->SetNormalSpeed(initialVelocityPlayer);
        return;
    }
    mover->Velocity(0.0f);
    // The direction is read before Stop is called below. At speed 1 and a frame of 0.02 s, pushing
    // right adds 0.02 to the mask's x scale and pushing left takes 0.02 away.
    const float change =
        lever.WidthChange(hero->MovementDirection().x, speedToReveal, GetRuntime().GetTime().deltaTime);
    if (engine::Object* m = mask.Get(); m && change != 0.0f) {
        engine::Vector3 scale = m->transform.LocalScale();
        scale.x += change;
        m->transform.SetLocalScale(scale);
    }
    mover->Stop();
}
