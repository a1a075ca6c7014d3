#include "quests/actions/QuestActionZadEmotion.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"

engine::Routine QuestActionZadEmotion::ActionRoutine() {
    if (PlayerController* hero = PlayerController::Instance()) {
        hero->Celebrate();
        if (::Movement* mover = hero->Movement()) mover->ExternalChangeDirection(Enums::Direction::Down);
    }
    co_await engine::WaitForSeconds{WaitAfterFinishedAction};
}
