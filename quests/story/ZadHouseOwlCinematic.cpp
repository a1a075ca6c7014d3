#include "quests/story/ZadHouseOwlCinematic.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "player/PlayerController.h"
#include <string>

void ZadHouseOwlCinematic::OnStart() {
    GameController* hub = GameController::Instance();
    if (!hub) return;
    bool* flag = nullptr;
    switch (CutsceneType) {
    case Enums::TypeOfTowerCutscene::Owl:
        flag = &hub->showOwlCutscene;
        break;
    case Enums::TypeOfTowerCutscene::CraftyCoyote:
        flag = &hub->showCraftyCutsene;
        break;
    default:
        return; // no other scene of the house places Zad
    }
    if (!*flag) return;
    SetPlayerPos();
    *flag = false;
    engine::Log::Info("Zad's house scene " + std::to_string(static_cast<int>(CutsceneType)) + " places Zad",
                      &GetObject());
}

void ZadHouseOwlCinematic::SetPlayerPos() {
    PlayerController* hero = gameData ? gameData->Player() : nullptr;
    if (!hero) hero = PlayerController::Instance();
    if (!hero) {
        engine::Log::Warning("ZadHouseOwlCinematic: no hero to place", &GetObject());
        return;
    }
    hero->GetTransform().SetPosition(finalPosition);
}

void ZadHouseOwlCinematic::OpenChestWindow() {
    if (GameController* hub = GameController::Instance()) hub->OpenChestWindow();
}
