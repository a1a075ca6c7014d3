/*
 * Ferries the hero over the water and reveals the room's reward. GetInBoat takes his controls and
 * waits for a push, the physics step then steers the boat and carries him along, and leaving
 * early, arriving or crashing all end in GetOutBoat. `trip` holds the state of the crossing and
 * must be told of an event before GetOutBoat reads it. RevealItem is a separate sequence that also
 * turns the boat for the way back.
 */
#include "puzzles/rooms/boat/BoatLilyPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "player/InputController.h"
#include "player/movement/Movement.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"

namespace {

constexpr std::string_view BoatInSound = "LV_03_TOWER_BOAT_IN";
constexpr std::string_view CrashSound = "LV_03_TOWER_BOAT_CRASH";
constexpr std::string_view FanfareSound = "LV_Fanfarria_8";

} // namespace

void BoatLilyPuzzleController::OnStart() {
    if (HubHud* hub = HubHud::Current()) hub->TurnFogOn();
    HeroBody* hero = HeroBody::Current();
    player = hero ? &hero->GetObject() : nullptr;
    SavePuzzleController* save = savePuzzleController.Get();
    if (!save) {
        engine::Log::Error("BoatLilyPuzzleController " + GetObject().name + " has no savePuzzleController",
                           &GetObject());
        return;
    }
    // A room saved as solved shows its item again only if it was not taken; the cage is then told
    // that it is already unlocked.
    if (!save->CheckPuzzleStatus()) return;
    engine::Log::Info("Puzzle Completed");
    const bool taken = save->CheckItemStatus();
    TowerRoomStart::Show(item, !taken);
    if (!taken)
        if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->ItemAlreadyUnlocked();
}

// Prefers the hero found at the start and falls back to the current one when none was found or
// that object no longer has a HeroBody.
HeroBody* BoatLilyPuzzleController::Hero() const {
    if (HeroBody* hero = player ? HeroBody::On(*player) : nullptr) return hero;
    return HeroBody::Current();
}

HeroControl* BoatLilyPuzzleController::Control() const {
    HeroBody* hero = Hero();
    return hero ? HeroControl::On(hero->GetObject()) : nullptr;
}

engine::Vector3 BoatLilyPuzzleController::BoatPosition() const {
    if (const engine::Object* b = boat.Get()) return b->transform.Position();
    return {};
}

void BoatLilyPuzzleController::PlaceHero(engine::Vector3 at) const {
    if (HeroBody* hero = Hero()) hero->GetTransform().SetPosition(at);
}

void BoatLilyPuzzleController::SetBoatVelocity(engine::Vector2 velocity) const {
    if (engine::Rigidbody2D* body = boatRb2D.Get()) body->SetVelocity(velocity);
}

// Kinematic while aboard, so gravity and contacts do not pull him off the position he is given
// each step; dynamic again on land.
void BoatLilyPuzzleController::SetHeroKinematic(bool kinematic) const {
    if (HeroBody* hero = Hero())
        if (engine::Rigidbody2D* body = TowerRoomStart::HeroRigidbody(*hero))
            body->SetBodyType(kinematic ? engine::RigidbodyType2D::Kinematic
                                        : engine::RigidbodyType2D::Dynamic);
}

// Zero without a hero or while InHeroMap() is false, so the boat gets no sideways input then.
float BoatLilyPuzzleController::HorizontalAxis() const {
    const HeroControl* hero = Control();
    return hero && hero->InHeroMap() ? hero->MovementDirection().x : 0.0f;
}

void BoatLilyPuzzleController::GetInBoat() {
    if (trip.IsOnBoat()) return; // the interactable answers once per boarding
    HeroControl* hero = Control();
    TowerRoomStart::PlaySound(BoatInSound);
    boatHold.Hold(hero);
    if (hero) hero->DisablePlayerMovement();
    SetHeroKinematic(true);
    const BoatTrip::View view = trip.GetIn();
    PlaceHero(BoatPosition());
    // Ends a subscription left from an earlier boarding before a new one takes its place.
    closeInput.Release();
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController())
            closeInput = input->ActionClosePuzzle.Subscribe([this] {
                if (trip.CanLeaveByClose()) GetOutBoat();
            });
    TowerRoomStart::Show(view == BoatTrip::View::Back ? cameraBoatBack : cameraBoat, true);
    waitForInputRoutine = StartRoutine(WaitForInput());
}

// Looks for a push on the boarding frame already, then once a frame. After the push the close
// input is dropped, so it can no longer end the trip on the water, and the boat sets off along +x
// until the physics step takes over its velocity.
engine::Routine BoatLilyPuzzleController::WaitForInput() {
    for (;;) {
        const HeroControl* hero = Control();
        if (hero && trip.Push(hero->MovementDirection().x)) break;
        co_await engine::NextFrame{};
    }
    closeInput.Release();
    SetBoatVelocity({boatSpeed, 0.0f});
}

void BoatLilyPuzzleController::OnPhysicsStep() {
    if (!trip.IsMoving()) return;
    const HeroControl* hero = Control();
    const float inputY = hero ? hero->MovementDirection().y : 0.0f;
    SetBoatVelocity(trip.Velocity(HorizontalAxis(), inputY, boatSpeed));
    // He is not parented to the boat here, so placing him every step is what carries him.
    if (trip.IsOnBoat()) PlaceHero(BoatPosition());
}

// The shared end of every trip, also for a hero who leaves before pushing off, which is why the
// input wait is stopped here. He is set beside the boat before his body turns dynamic, so physics
// resumes from the new place.
void BoatLilyPuzzleController::GetOutBoat() {
    boatHold.Release();
    closeInput.Release();
    waitForInputRoutine.Stop();
    const float side = trip.GetOut();
    PlaceHero(BoatPosition() + engine::Vector3{side, 0.0f, 0.0f});
    engine::Log::Info(std::string("Boat arrived: ") + (trip.Arrived() ? "true" : "false"));
    // On an arrival at the far bank this camera stays on; RevealSequence turns it off.
    if (!trip.Arrived()) TowerRoomStart::Show(cameraBoat, false);
    SetHeroKinematic(false);
    if (HeroControl* hero = Control()) hero->EnablePlayerMovement();
}

void BoatLilyPuzzleController::BoatArrived() {
    // Told to the trip first, because GetOutBoat reads Arrived() to decide about the camera.
    trip.ArrivedFarBank();
    SetBoatVelocity({});
    GetOutBoat();
    // Replaces the side GetOutBoat chose: at this bank he steps out towards +x, at the start bank
    // towards -x.
    PlaceHero(BoatPosition() + engine::Vector3{BoatTrip::StepOut, 0.0f, 0.0f});
}

void BoatLilyPuzzleController::BoatArrivedToStart() {
    trip.ArrivedStartBank();
    SetBoatVelocity({});
    GetOutBoat();
    PlaceHero(BoatPosition() - engine::Vector3{BoatTrip::StepOut, 0.0f, 0.0f});
    TowerRoomStart::Show(cameraBoatBack, false);
}

void BoatLilyPuzzleController::Restart() {
    const bool atFarBank = trip.Crash();
    SetBoatVelocity({});
    TowerRoomStart::PlaySound(CrashSound);
    engine::Log::Info("The boat crashed");
    const engine::Vector3 back = atFarBank ? posWhenBoatArrived : initialPosBoat;
    // The boat goes back before GetOutBoat, which places the hero relative to it; the other way
    // round he would be left where it crashed. The smoke, last of all, appears at his new place.
    if (engine::Object* b = boat.Get()) b->transform.SetPosition(back);
    GetOutBoat();
    if (!smokeTemplate.empty())
        if (const HeroBody* hero = Hero())
            GetRuntime().Instantiate(smokeTemplate, hero->GetTransform().Position());
}

void BoatLilyPuzzleController::RevealItem() {
    // A second run would turn the boat another 180 degrees, back to where it began, so a call
    // during the sequence is ignored.
    if (reveal.IsRunning()) return;
    reveal = StartRoutine(RevealSequence());
}

engine::Routine BoatLilyPuzzleController::RevealSequence() {
    revealHold.Hold(Control());
    TowerRoomStart::Show(cameraBoat, false);
    co_await engine::WaitForSeconds{RevealPause};
    SavePuzzleController* save = savePuzzleController.Get();
    if (save) save->savePuzzleCompleted();
    TowerRoomStart::PlaySound(FanfareSound);
    // An item already taken is replaced by the coin; without a save controller it counts as not
    // taken.
    const bool taken = save && save->CheckItemStatus();
    TowerRoomStart::Show(taken ? coin : item, true);
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    OnRewardShown.Invoke();
    if (CageItemPuzzles* cage = cagePuzzle.Get()) cage->UnlockItem();
    if (engine::Object* b = boat.Get()) {
        engine::Vector3 turned = b->transform.LocalEulerAngles();
        turned.y += 180.0f;
        b->transform.SetLocalEulerAngles(turned);
    }
    // Goes with the half turn above, so that the trip's rules and the boat's heading change
    // together.
    trip.Flip();
    co_await engine::WaitForSeconds{RevealPause};
    TowerRoomStart::Show(cameraBoatBack, true);
    // He is held through both pauses and let go once the return camera is on.
    revealHold.Release();
}

void BoatLilyPuzzleController::OnDestroy() {
    // As every window room does, the hub's close input is emptied when the room goes.
    closeInput.Release();
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) input->ActionClosePuzzle.Clear();
    waitForInputRoutine.Stop();
    boatHold.Release();
    revealHold.Release();
    // If the room goes during a trip, GetOutBoat never runs, so his body and movement are restored
    // here.
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) {
        SetHeroKinematic(false);
        hero->EnablePlayerMovement();
    }
}
