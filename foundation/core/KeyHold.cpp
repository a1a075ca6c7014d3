#include "foundation/core/KeyHold.h"
#include "engine/core/Log.h"
#include "foundation/core/HoldableHero.h"
#include <utility>

namespace {

// The hero's liveness, or none (said once per hold) for a stand-in that cannot tell when it goes.
engine::Ref<engine::Trackable> LifeOf(HoldableHero& hero, const std::string& key) {
    engine::Trackable* life = dynamic_cast<engine::Trackable*>(&hero);
    if (!life)
        engine::Log::Error("The hold \"" + key + "\" was given a hero that cannot be tracked; not held");
    return engine::Ref<engine::Trackable>(life);
}

} // namespace

KeyHold::KeyHold(KeyHold&& other) noexcept : key(other.key), hero(other.hero), life(other.life) {
    other.hero = nullptr;
    other.life.Reset();
}

KeyHold& KeyHold::operator=(KeyHold&& other) noexcept {
    if (this == &other) return *this;
    HoldableHero* theirs = other.Held();
    // The same key on the same hero is one hold: giving ours back first would free him under theirs.
    if (!(theirs && theirs == Held() && key == other.key)) Release();
    key = other.key;
    hero = theirs;
    life = theirs ? other.life : engine::Ref<engine::Trackable>();
    other.hero = nullptr;
    other.life.Reset();
    return *this;
}

bool KeyHold::IsHeld() const {
    const HoldableHero* held = Held();
    return held && held->IsHeld(key);
}

void KeyHold::Hold(HoldableHero* target) {
    if (!target) return;
    if (HoldableHero* previous = Held(); previous && previous != target) previous->ResumePlayerActions(key);
    life = LifeOf(*target, key);
    hero = life ? target : nullptr;
    if (hero) target->StopPlayerActions(key);
}

void KeyHold::Hold(HoldableHero* target, std::string_view newKey) {
    if (newKey != key) {
        Release();
        key = std::string(newKey);
    }
    Hold(target);
}

void KeyHold::TakeOver(HoldableHero* target) {
    if (target && target->IsHeld(key)) Hold(target);
}

void KeyHold::HandOver() {
    hero = nullptr;
    life.Reset();
}

void KeyHold::Release() {
    HoldableHero* held = Held();
    hero = nullptr;
    life.Reset();
    if (held) held->ResumePlayerActions(key);
}
