#include "foundation/save/SaveData.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "player/PlayerController.h"

SaveData& SaveData::current() {
    if (!inPlay) inPlay = std::make_shared<SaveData>();
    return *inPlay;
}

void SaveData::current(std::shared_ptr<SaveData> record) {
    inPlay = std::move(record);
}

void SaveData::SetCoins(int newQuantity) {
    PlayerCoins = newQuantity < 999 ? newQuantity : 999;
    if (PlayerController* hero = PlayerController::Instance()) hero->coins(PlayerCoins);
}

// Only the steps whose owners exist so far; the bag, clock, collections, companion, HUD and garden
// refreshes join as their subsystems arrive.
void SaveData::UpdateToGameManager() {
    PlayerController* hero = PlayerController::Instance();
    if (hero) hero->coins(PlayerCoins);
    if (!LastPlayedScene.empty()) {
        GameController* hub = GameController::Instance();
        if (hub && hub->sceneController) hub->sceneController->ChangeScene(LastPlayedScene);
        if (hero)
            hero->GetTransform().SetPosition(engine::Vector3(static_cast<float>(debugPositionX),
                                                             static_cast<float>(debugPositionY), 0.0f));
    }
    if (hero) {
        hero->GetObject().SetActive(false);
        hero->GetObject().SetActive(true);
    }
}
