/*
 * Manages which record is in play and sends coin changes and developer requests out as events.
 */
#include "foundation/save/SaveData.h"

SaveData& SaveData::current() {
    if (!inPlay) {
        inPlay = std::make_shared<SaveData>();
        ++inPlayCount;
    }
    return *inPlay;
}

void SaveData::current(std::shared_ptr<SaveData> record) {
    inPlay = std::move(record);
    ++inPlayCount;
}

void SaveData::SetCoins(int newQuantity) {
    // 1200 is stored as 999, while -5 stays -5; listeners get the stored number.
    PlayerCoins = newQuantity < 999 ? newQuantity : 999;
    CoinsStored.Invoke(PlayerCoins);
}

void SaveData::UpdateToGameManager() {
    ApplyingToGame.Invoke(*this);
}
