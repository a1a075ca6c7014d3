/*
 * Turns the hero stepping into a button's zone into a press for one half of the room. The listener
 * set up at start calls TurnOn, which passes the index to the controller and then shows the
 * pressed sprite; the controller releases or locks the button through ChangeButon and canDoStuff.
 */
#include "puzzles/rooms/sirka/SirkaButtonController.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "puzzles/rooms/sirka/SirkaPuzzleController.h"

void SirkaButtonController::OnStart() {
    if (CollisionListener* listener = PlayerIn.Get()) {
        entered = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { TurnOn(other); });
        listener->SetAsTrigger(true);
    }
}

void SirkaButtonController::TurnOn(engine::Collider2D& other) {
    if (!HeroBody::On(other.GetObject())) return;
    SirkaPuzzleController* room = manager.Get();
    // While a wrong pair goes out the half takes no press: the button stays as it was.
    if (canDoStuff && room && room->ResetPending(isItBigPuzzle)) return;
    // Only the change from released to pressed clicks; stepping again on a pressed button is
    // silent, and SirkaHalf ignores an index already lit.
    if (!IsOn) TowerRoomStart::PlaySound("LV_02_TOWER_CLICK_BUTTON");
    if (canDoStuff && room) {
        if (isItBigPuzzle)
            room->TurnLigthOnBig(index);
        else
            room->TurnLigthOn(index);
    }
    ChangeButon(false);
}

void SirkaButtonController::ChangeButon(bool off) {
    IsOn = !off;
    if (engine::SpriteRenderer* look = butonRenderer.Get()) look->sprite = off ? offSprite : onSprite;
}

void SirkaButtonController::TurnOff(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject()) && canDoStuff) ChangeButon(true);
}
