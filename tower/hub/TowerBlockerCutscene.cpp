/*
 * Switches the hero's interaction and controller off for a scene and back on when it ends or the
 * component is destroyed.
 */
#include "tower/hub/TowerBlockerCutscene.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void TowerBlockerCutscene::OnStart() {
    if (WayPoint* path = zadPath.Get())
        if (HeroBody* hero = HeroBody::Current())
            if (Movement* mover = hero->Movement()) path->SetTarget(*mover);
}

void TowerBlockerCutscene::ActivateCutscene() {
    interactionOff.Take();
    if (HeroControl* control = HeroControl::Current()) {
        control->SetEnabled(false);
        controllerOff = true;
    }
}

void TowerBlockerCutscene::EndCutscene() {
    interactionOff.Give();
    // EndCutscene also runs from OnDestroy, so without this flag it could enable a controller that
    // something else had disabled.
    if (controllerOff)
        if (HeroControl* control = HeroControl::Current()) control->SetEnabled(true);
    controllerOff = false;
}

void TowerBlockerCutscene::OnDestroy() {
    EndCutscene();
}
