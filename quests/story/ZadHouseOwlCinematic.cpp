/*
 * Places the hero for the owl's or the coyote's scene by spending the hub's show flag of that
 * scene once. OnStart picks the flag by CutsceneType; a flag that is down ends it there, and a
 * raised one moves the hero to finalPosition and is then lowered.
 */
#include "quests/story/ZadHouseOwlCinematic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include <string>

void ZadHouseOwlCinematic::OnStart() {
    HubStory* hub = HubStory::Current();
    if (!hub) return;
    switch (CutsceneType) {
    case Enums::TypeOfTowerCutscene::Owl:
        if (!hub->GetShowOwlCutscene()) return;
        SetPlayerPos();
        hub->SetShowOwlCutscene(false);
        break;
    case Enums::TypeOfTowerCutscene::CraftyCoyote:
        if (!hub->GetShowCraftyCutsene()) return;
        SetPlayerPos();
        hub->SetShowCraftyCutsene(false);
        break;
    default:
        return; // no other scene of the house places Zad
    }
    engine::Log::Info("Zad's house scene " + std::to_string(static_cast<int>(CutsceneType)) + " places Zad",
                      &GetObject());
}

// The player held by gameData comes first, and HeroBody::Current() is the fallback. Without either
// nothing moves, and OnStart still lowers the flag.
void ZadHouseOwlCinematic::SetPlayerPos() {
    HeroBody* hero = gameData ? HeroBody::Of(gameData->Player()) : nullptr;
    if (!hero) hero = HeroBody::Current();
    if (!hero) {
        engine::Log::Warning("ZadHouseOwlCinematic: no hero to place", &GetObject());
        return;
    }
    hero->GetTransform().SetPosition(finalPosition);
}

void ZadHouseOwlCinematic::OpenChestWindow() {
    if (HubWindows* hub = HubWindows::Current()) hub->OpenChestWindow();
}
