#include "engine/core/Object.h"
#include "player/PlayerController.h"

// Here, beside the hero: game code asks a face for the hero, the hero provides it.
template class FaceSlot<HeroControl, PlayerController>;
template class FaceSlot<HeroHint, PlayerController>;
template class FaceSlot<HeroBody, PlayerController>;

HeroControl* HeroControl::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
HeroHint* HeroHint::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
HeroBody* HeroBody::On(engine::Object& object) {
    return object.GetComponent<PlayerController>();
}
