/*
 * Lends the hero, and if wanted a villager, to a scripted walk and restores their speeds at the
 * end.
 */
#include "cinematics/kit/TutorialWalk.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

namespace {

Movement* HeroMover() {
    HeroBody* body = HeroBody::Current();
    return body ? body->Movement() : nullptr;
}

} // namespace

void TutorialWalk::Take(float walkingSpeed) {
    HeroControl* hero = HeroControl::Current();
    // Only the first Take notes the speed, so a repeat cannot store a changed one. Zero means no
    // hero was found, and End then leaves speeds alone.
    if (!taken) heroSpeed = hero ? hero->GetIniSpeed() : 0.0f;
    taken = true;
    if (hero) hero->SetEnabled(false);
    if (Movement* mover = HeroMover()) {
        mover->SetEnabled(true); // paths move the mover while the controller is off
        mover->velocity = walkingSpeed;
    }
}

void TutorialWalk::Accompany(Movement& walker, float walkingSpeed) {
    // The same walker called twice keeps its first noted speed: from 2, set to 1.5 and then 1, it
    // ends at 2.
    if (villager.Get() != &walker) {
        if (Movement* previous = villager.Get()) previous->velocity = villagerSpeed;
        villager = engine::Ref<Movement>(&walker);
        villagerSpeed = walker.velocity;
    }
    walker.velocity = walkingSpeed;
}

void TutorialWalk::Lead(WayPoint& path) {
    if (Movement* mover = HeroMover()) path.target = engine::Ref<Movement>(mover);
    path.FollowPath();
}

void TutorialWalk::End() {
    // The villager comes before the taken check, so Accompany without Take is undone too.
    if (Movement* walker = villager.Get()) walker->velocity = villagerSpeed;
    villager = {};
    if (!taken) return;
    taken = false;
    HeroControl* hero = HeroControl::Current();
    if (hero) {
        hero->SetEnabled(true);
        if (heroSpeed > 0.0f) hero->SetNormalSpeed(heroSpeed);
    }
    if (Movement* mover = HeroMover(); mover && heroSpeed > 0.0f) mover->velocity = heroSpeed;
}
