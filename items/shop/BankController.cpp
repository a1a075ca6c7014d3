#include "items/shop/BankController.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include <cstdio>

std::string BankController::PurseText(int coins, int bagLimit) {
    const int digits = bagLimit >= 1000 ? 4 : (coins < 100 ? 2 : 3);
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, coins);
    return text;
}

void BankController::OpenBankWindow() {
    if (isItOpen) return;
    if (AudioManagerController* sound = AudioManagerController::Instance())
        sound->PlaySFX("LV_00_INDOOR_COIN_SACK");
    const SaveData& save = SaveData::current();
    if (engine::ui::Text* purse = bagCoinsText.Get())
        purse->text = PurseText(save.PlayerCoins, save.BagLimitCoins);
    if (engine::ui::Text* bank = bankCoinsText.Get()) bank->text = std::to_string(save.BankCoins);
    GameController* hub = GameController::Instance();
    if (hub) hub->DeactivatePauseWindowAndBag();
    // The bank keeps the action map its panel leaves it in.
    session.HoldHero();
    session.ShowPanel(optionsWindow.Get());
    session.ListenToClose([this] { CloseWindow(); });
    isItOpen = true;
}

void BankController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    session.Close();
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}
