/*
 * Starts the hero's celebration, turns him down and waits 2.5 s; without a hero the wait still
 * runs its full length.
 */
#include "quests/actions/QuestActionZadEmotion.h"
#include "foundation/faces/HeroBody.h"
#include "player/movement/Movement.h"

engine::Routine QuestActionZadEmotion::ActionRoutine() {
    if (HeroBody* hero = HeroBody::Current()) {
        hero->Celebrate();
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
    }
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
}
