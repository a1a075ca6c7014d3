/*
 * Half a second after start, hands the hero the room's ground and wall grids and this controller;
 * without a hero by then, nothing is handed over.
 */
#include "activities/decoration/GridsController.h"
#include "activities/decoration/Grid.h"
#include "foundation/faces/HeroBody.h"

void GridsController::OnStart() {
    StartRoutine(HandToHero());
}

engine::Routine GridsController::HandToHero() {
    co_await engine::WaitForSeconds{0.5f};
    HeroBody* hero = HeroBody::Current();
    if (!hero) co_return;
    hero->SetGameGrid(GroundGrid.Get());
    hero->SetGameGridWall(WallGrid.Get());
    hero->SetRoomController(this);
}
