#include "engine/core/Object.h"
#include "player/PlayerController.h"

// Here, beside the hero: game code asks a face for the hero, the hero provides it.
HeroControl* HeroControl::Current() {
    return installed ? installed : PlayerController::Instance();
}
HeroControl* HeroControl::Of(PlayerController* hero) {
    return hero;
}
HeroHint* HeroHint::Current() {
    return installed ? installed : PlayerController::Instance();
}
HeroHint* HeroHint::Of(PlayerController* hero) {
    return hero;
}
HeroBody* HeroBody::Current() {
    return installed ? installed : PlayerController::Instance();
}
HeroBody* HeroBody::Of(PlayerController* hero) {
    return hero;
}
HeroControl* HeroControl::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
HeroHint* HeroHint::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
HeroBody* HeroBody::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
