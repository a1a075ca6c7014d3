#include "activities/fishing/FishingSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void FishingSkill::EnableSkill(std::shared_ptr<FishingRod> rod) {
    currentRod = std::move(rod);
    skillEnabled = true;
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void FishingSkill::DisableSkill() {
    currentRod.reset();
    skillEnabled = false;
}

void FishingSkill::StartFishing() {
    if (isFishing) return;
    Request("StartFishing");
    // Holding the hero here with nothing to reel him in again would strand him.
    engine::Log::Info("FishingSkill: casting comes with the fishing areas; the rod stays in the hand.",
                      &GetObject());
}
