#include "player/HeroHold.h"
#include "player/PlayerController.h"

bool HeroHold::IsHeld() const {
    const PlayerController* held = hero.Get();
    return held && held->IsHeld(key);
}

void HeroHold::Hold(PlayerController* target) {
    if (!target) return;
    if (PlayerController* previous = hero.Get(); previous && previous != target)
        previous->ResumePlayerActions(key);
    hero = engine::Ref<PlayerController>(target);
    target->StopPlayerActions(key);
}

void HeroHold::Hold() {
    Hold(PlayerController::Instance());
}

void HeroHold::Hold(PlayerController* target, std::string_view newKey) {
    if (newKey != key) {
        Release();
        key = std::string(newKey);
    }
    Hold(target);
}

void HeroHold::Release() {
    PlayerController* held = hero.Get();
    hero.Reset();
    if (held) held->ResumePlayerActions(key);
}
