/*
 * Shows and hides the fairies by switching their objects on and off, with no state of its own.
 * TurnFairiesOn brings back the whole set, while TurnFairieOff takes one at a time; unset
 * references are passed over.
 */
#include "puzzles/rooms/owl/ZadFaries.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <string>

void ZadFaries::OnStart() {
    for (const engine::Ref<engine::Object>& fairy : Fairies)
        if (engine::Object* shown = fairy.Get()) shown->SetActive(false);
}

void ZadFaries::TurnFairiesOn() {
    for (const engine::Ref<engine::Object>& fairy : Fairies)
        if (engine::Object* shown = fairy.Get()) shown->SetActive(true);
}

void ZadFaries::TurnFairieOff(int index) {
    if (index < 0 || index >= static_cast<int>(Fairies.size())) {
        engine::Log::Error("ZadFaries " + GetObject().name + " has no fairy " + std::to_string(index),
                           &GetObject());
        return;
    }
    if (engine::Object* shown = Fairies[static_cast<std::size_t>(index)].Get()) shown->SetActive(false);
}

bool ZadFaries::IsShown(int index) const {
    // Answers false without logging, so callers can test an index before TurnFairieOff would
    // report it.
    if (index < 0 || index >= static_cast<int>(Fairies.size())) return false;
    const engine::Object* shown = Fairies[static_cast<std::size_t>(index)].Get();
    return shown && shown->ActiveSelf();
}
