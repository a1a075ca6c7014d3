/*
 * Moves the hero between the rooms of a house. OnStart binds each doorway's trigger to a Doorway
 * value; when the hero enters one, Move takes the hold, switches the room's camera and places him
 * at that doorway's spot. The hold ends by a timer routine, or early when the component is
 * deactivated or destroyed. GoToBeds goes through the same Move without a trigger.
 */
#include "world/houses/InternalRoomsController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/util/CollisionListener.h"
#include "world/houses/PassTheTimeController.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

} // namespace

void InternalRoomsController::OnStart() {
    Listen(goLeft_Center_Listener, Doorway::LeftFromCenter, goLeftCenter);
    Listen(goCenter_Left_Listener, Doorway::CenterFromLeft, goCenterLeft);
    Listen(goRigth_Center_Listener, Doorway::RigthFromCenter, goRigthCenter);
    Listen(goCenter_Rigth_Listener, Doorway::CenterFromRigth, goCenterRigth);
    Listen(goTop_Center_Listener, Doorway::TopFromCenter, goTopCenter);
    Listen(goCenter_Top_Listener, Doorway::CenterFromTop, goCenterTop);
}

void InternalRoomsController::Listen(const engine::Ref<CollisionListener>& relay, Doorway doorway,
                                     engine::Subscription& token) {
    CollisionListener* listener = relay.Get();
    if (!listener) return; // a house without that room
    // The doorway is captured by value, so one handler can serve all six triggers; the caller's
    // member keeps the subscription.
    token = listener->TriggerEnter.Subscribe(
        [this, doorway](engine::Collider2D& other) { Entered(other, doorway); });
    listener->SetAsTrigger(true);
}

void InternalRoomsController::Entered(engine::Collider2D& other, Doorway doorway) {
    // Other bodies that cross the trigger cause no move.
    if (!HeroBody::On(other.GetObject())) return;
    Move(doorway);
}

void InternalRoomsController::GoToBeds() {
    Move(Doorway::LeftFromCenter);
}

void InternalRoomsController::Move(Doorway doorway) {
    // The hold is asked for first, so that it is in place before the hero is set down in the next
    // room.
    Hold();
    switch (doorway) {
    case Doorway::LeftFromCenter:
        SetShown(LeftCamera, true);
        // GoToBeds can be called while the right-hand room is showing, and its camera would
        // otherwise stay on.
        SetShown(RigthCamera, false);
        PlaceHero(leftPosition);
        break;
    case Doorway::CenterFromLeft:
        // Going back to the centre only switches the side room's camera off; no camera of the
        // centre is touched.
        SetShown(LeftCamera, false);
        PlaceHero(centerLeftPosition);
        break;
    case Doorway::RigthFromCenter:
        SetShown(RigthCamera, true);
        PlaceHero(rigthPosition);
        break;
    case Doorway::CenterFromRigth:
        SetShown(RigthCamera, false);
        PlaceHero(centerRigthPosition);
        break;
    case Doorway::TopFromCenter:
        SetShown(TopCamera, true);
        PlaceHero(TopPosition);
        break;
    case Doorway::CenterFromTop:
        SetShown(TopCamera, false);
        PlaceHero(centerTopPosition);
        break;
    }
}

HeroBody* InternalRoomsController::Hero() const {
    // The registry's player comes first; HeroBody::Current is asked only when there is no registry
    // or it has no player.
    if (gameData)
        if (PlayerController* hero = gameData->Player()) return HeroBody::Of(hero);
    return HeroBody::Current();
}

void InternalRoomsController::PlaceHero(const engine::Ref<engine::Object>& spot) {
    HeroBody* hero = Hero();
    const engine::Object* target = spot.Get();
    // With a spot missing, the camera switch and the hold still happen, but the hero stays where
    // he is.
    if (!hero || !target) return;
    hero->GetObject().transform.SetPosition(target->transform.Position());
}

void InternalRoomsController::Hold() {
    // Without a running timer the key would never be released.
    if (!Hero() || !GetObject().ActiveInHierarchy()) return;
    if (PlayerController* hero = gameData ? gameData->Player() : nullptr)
        hold.Hold(hero);
    else
        hold.Hold();
    // Each move releases on its own timer: the first release frees the hero.
    StartRoutine(HoldSequence());
}

engine::Routine InternalRoomsController::HoldSequence() {
    co_await engine::WaitForSeconds{HoldSeconds};
    ReleaseHero();
}

void InternalRoomsController::ReleaseHero() {
    hold.Release();
}

void InternalRoomsController::OpenWindowPassTime() {
    HubWindows* hub = HubWindows::Current();
    PassTheTimeController* window = hub ? hub->GetPassTimeWindow() : nullptr;
    if (!window) {
        engine::Log::Warning("InternalRoomsController: the hub has no pass-the-time window", &GetObject());
        return;
    }
    window->openWindow();
}

void InternalRoomsController::OnDeactivate() {
    // Stopping the routines also drops the pending timed release, so the hero has to be released
    // by hand here or he would stay held.
    StopAllRoutines();
    ReleaseHero();
}

void InternalRoomsController::OnDestroy() {
    ReleaseHero();
}
