#include "screens/reward/PlayerRewardController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "items/catalogue/ItemData.h"
#include <string>

engine::Routine PlayerRewardController::Show(int money, std::shared_ptr<ItemData> items, int quantity,
                                             int hearts, bool givingItems) {
    if (money > 0) co_await ShowMoney(money);
    if (items && quantity > 0) {
        engine::Log::Info(std::string(givingItems ? "Given: " : "Received: ") + items->name + " x" +
                              std::to_string(quantity),
                          &GetObject());
        co_await Part(items->sprite);
    }
    if (hearts > 0) {
        engine::Log::Info("Received hearts: " + std::to_string(hearts), &GetObject());
        co_await Part(heartSprite);
    }
}

engine::Routine PlayerRewardController::ShowMoney(int money) {
    if (money <= 0) co_return;
    engine::Log::Info("Received coins: " + std::to_string(money), &GetObject());
    co_await Part(moneySprite);
}

void PlayerRewardController::ShowIndicador(int money, std::shared_ptr<ItemData> items, int quantity,
                                           int hearts, bool givingItems) {
    StartRoutine(Show(money, std::move(items), quantity, hearts, givingItems));
}

engine::Routine PlayerRewardController::Part(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* shown = picture.Get()) shown->sprite = std::move(sprite);
    if (engine::Object* bubble = popUp.Get()) bubble->SetActive(true);
    co_await engine::WaitForSeconds{DisplaySeconds};
    if (engine::Object* bubble = popUp.Get()) bubble->SetActive(false);
}

void PlayerRewardController::OnDeactivate() {
    if (engine::Object* bubble = popUp.Get()) bubble->SetActive(false);
}
