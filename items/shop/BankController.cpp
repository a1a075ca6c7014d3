/*
 * Moves coins between the hero's purse and the bank through a window with an options, a deposit
 * and a withdraw panel. Four digit wheels hold the pending amount: Add and Subtract turn them, and
 * DepositCoins and WithdrawCoins bound the amount again before they move it and set the wheels to
 * zero. A deposit also notes the hearts due for the new balance, which are handed out only after
 * CloseWindow. The hero is let go last, once hearts and selfie are done.
 */
#include "items/shop/BankController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/reward/PlayerRewardController.h"
#include <algorithm>
#include <cstdio>

namespace {

constexpr int MaxHearts = 3;

void Play(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(sound);
}

// The hero's own count goes first; the saved one stands in when there is no hero.
int Carried() {
    HeroBody* hero = HeroBody::Current();
    return hero ? hero->coins() : SaveData::current().PlayerCoins;
}

// The count is read back from the hero before it is saved, so the save holds what the hero really
// kept, not what was asked for.
void StoreCarried(int coins) {
    HeroBody* hero = HeroBody::Current();
    if (hero) {
        hero->coins(coins);
        coins = hero->coins();
    }
    SaveData::current().SetCoins(coins);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* shown = text.Get()) shown->text = value;
}

// A tween that is not set is skipped, so a refused step may simply show nothing.
void Shake(const engine::Ref<TweenUtilities>& tween) {
    if (TweenUtilities* shown = tween.Get()) shown->TweenSingle(0);
}

// Null until the banker has a record. The pointer leads into the save's vector and holds only
// until a record is added there.
FriendshipLevel* Banker() {
    for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
        if (record.NPCName == BankController::BankerId) return &record;
    return nullptr;
}

// Takes off the one blank that SpacedDigits leaves at the end, and no more.
std::string WithoutLastBlank(std::string text) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

// Pads with zeros to a width set by the limit first, then by the count: 7 coins give "07", 150
// give "150", and with a limit of 1000 the 7 becomes "0007". The width is a minimum, so a longer
// number is never cut.
std::string BankController::PurseText(int coins, int bagLimit) {
    const int digits = bagLimit >= 1000 ? 4 : (coins < 100 ? 2 : 3);
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, coins);
    return text;
}

// A blank follows each digit, the last one too: 57 becomes "0 0 5 7 ". The clamp keeps the result
// at four digits, so a larger balance reads as 9999.
std::string BankController::SpacedDigits(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", std::clamp(value, 0, 9999));
    std::string spaced;
    for (const char* c = digits; *c; ++c) {
        spaced += *c;
        spaced += ' ';
    }
    return spaced;
}

// With 950 carried and a limit of 500 the difference is -450, which counts as no room.
int BankController::PurseRoom(int carried, int bagLimit) {
    // The purse never holds more than 999, whatever limit a reward set: coins past it would be lost.
    return std::max(0, std::min(bagLimit, MaxPurseCoins) - carried);
}

// The smaller of what the bank has and what the purse can take: with 300 banked, 800 carried and a
// limit of 900, it is 100.
int BankController::MaxWithdrawal(int carried, int banked, int bagLimit) {
    return std::max(0, std::min(banked, PurseRoom(carried, bagLimit)));
}

// Returns a reference, so Add and Subtract turn the wheel itself. A unit outside 1 to 3 gives the
// ones, which is why both check the range before they call.
int& BankController::Digit(int unit) {
    switch (unit) {
    case 1:
        return decenas;
    case 2:
        return centenas;
    case 3:
        return millares;
    default:
        return unidades;
    }
}

// Splits the amount over the wheels: 4275 gives 4, then 42 % 10 = 2, then 427 % 10 = 7, then 5.
// The clamp keeps each wheel within 0 to 9.
void BankController::SetAmount(int amount) {
    amount = std::clamp(amount, 0, 9999);
    millares = amount / 1000;
    centenas = amount / 100 % 10;
    decenas = amount / 10 % 10;
    unidades = amount % 10;
}

// Both panels show the same four wheels, so both sets of texts are written whichever panel is
// open.
void BankController::UpdateTextNumbers() {
    const std::string digits[] = {std::to_string(millares), std::to_string(centenas), std::to_string(decenas),
                                  std::to_string(unidades)};
    SetText(textMillares, digits[0]);
    SetText(textCentenas, digits[1]);
    SetText(textDecenas, digits[2]);
    SetText(textUnidades, digits[3]);
    SetText(textMillaresDeposit, digits[0]);
    SetText(textCentenasDeposit, digits[1]);
    SetText(textDecenasDeposit, digits[2]);
    SetText(textUnidadesDeposit, digits[3]);
}

void BankController::RefreshCounters() {
    const SaveData& save = SaveData::current();
    SetText(textCurrentCoinsBackpack, PurseText(Carried(), save.BagLimitCoins));
    SetText(textCurrentCoinsBank, std::to_string(save.BankCoins));
}

// Switches the parent of each text, so whatever else sits under that parent shows and hides with
// the number.
void BankController::ShowCounters(bool shown) {
    for (const engine::Ref<engine::ui::Text>* counter : {&textCurrentCoinsBackpack, &textCurrentCoinsBank})
        if (engine::ui::Text* text = counter->Get())
            if (engine::Transform* parent = text->GetObject().transform.Parent())
                parent->GetObject().SetActive(shown);
}

// One of the three panels is left active. The focus is set only after the switching, because a
// control that is not active in the hierarchy is not selected.
void BankController::ShowPanel(Panel panel) {
    currentWindowOpened = panel;
    if (engine::Object* options = optionsPanel.Get()) options->SetActive(panel == Panel::Options);
    if (engine::Object* deposit = depositPanel.Get()) deposit->SetActive(panel == Panel::Deposit);
    if (engine::Object* withdraw = withdrawPanel.Get()) withdraw->SetActive(panel == Panel::Withdraw);
    const engine::Ref<engine::Object>& focus =
        panel == Panel::Options ? optionsFocus : (panel == Panel::Deposit ? depositFocus : withdrawFocus);
    if (engine::Object* control = focus.Get())
        if (control->ActiveInHierarchy())
            if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
                events->SetSelectedGameObject(control);
}

// A second call while the window is open changes nothing. The close action is not yet heard when
// this returns, and the hero is held only after the opening time.
void BankController::OpenBankWindow() {
    if (isItOpen) return;
    isItOpen = true;
    Play("LV_00_INDOOR_COIN_SACK");
    RefreshCounters();
    ShowCounters(true);
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    session.TakeInterfaceMap();
    ShowPanel(Panel::Options);
    session.ShowPanel(optionsWindow.Get());
    StartRoutine(ListenAfterThisFrame(true));
    StartRoutine(DisablePlayerActions());
    engine::Log::Info("The bank opened with " + std::to_string(SaveData::current().BankCoins) + " coins");
}

// With `closes` the action shuts the window, otherwise it leads back to the options.
engine::Routine BankController::ListenAfterThisFrame(bool closes) {
    // The press that switched panels must not also act on the new one.
    session.StopListening();
    co_await engine::WaitForEndOfFrame{};
    // The window may have been shut before the frame ended; listening then would leave a handler
    // with nothing to close.
    if (!isItOpen) co_return;
    if (closes)
        session.ListenToClose([this] { CloseWindow(); });
    else
        session.ListenToClose([this] { BackToOptions(); });
}

// While the flag is up CloseWindow refuses, so the opening cannot be cut short by a close. The
// window is tested again after the wait, lest the hero be held with no window to free him.
engine::Routine BankController::DisablePlayerActions() {
    isDisablingPlayerActionsRoutine = true;
    co_await engine::WaitForSeconds{OpeningSeconds};
    isDisablingPlayerActionsRoutine = false;
    if (isItOpen) session.HoldHero();
}

// Starts from zero, unlike a withdrawal, which starts from the most that can be taken.
void BankController::OpenWindowDeposit() {
    if (!isItOpen) return;
    StartRoutine(ListenAfterThisFrame(false));
    SetAmount(0);
    isInDeposit = true;
    UpdateTextNumbers();
    SetText(textBankCoinsDeposit, WithoutLastBlank(SpacedDigits(SaveData::current().BankCoins)));
    ShowPanel(Panel::Deposit);
}

void BankController::CalculateUnitsMaxToWithdraw() {
    SetAmount(MaxWithdrawal(Carried(), SaveData::current().BankCoins, SaveData::current().BagLimitCoins));
}

// `isInDeposit` picks the limits that Add applies, so it has to match the panel shown.
void BankController::OpenWindowWithDraw() {
    if (!isItOpen) return;
    StartRoutine(ListenAfterThisFrame(false));
    isInDeposit = false;
    SetText(textCurrentCoins, SpacedDigits(Carried()));
    SetText(textBankCoins, WithoutLastBlank(SpacedDigits(SaveData::current().BankCoins)));
    CalculateUnitsMaxToWithdraw();
    UpdateTextNumbers();
    ShowPanel(Panel::Withdraw);
}

void BankController::BackToOptions() {
    if (!isItOpen) return;
    StartRoutine(ListenAfterThisFrame(true));
    ShowPanel(Panel::Options);
}

// Raises one wheel by one if the whole amount stays within bounds; a wheel at 9 stays there and
// does not carry over. In a deposit with 57 carried and 50 set, the tens are refused, as 60 is
// more than 57, while the ones go to 51.
void BankController::Add(int unit) {
    static constexpr int Steps[] = {1, 10, 100, 1000};
    const bool known = unit >= 0 && unit <= 3;
    if (known) {
        const int step = Steps[unit];
        const int amount = Amount();
        const int carried = Carried();
        const SaveData& save = SaveData::current();
        int& digit = Digit(unit);
        if (isInDeposit) {
            if (amount + step + save.BankCoins <= MaxBankCoins && digit < 9 && amount + step <= carried)
                ++digit;
        } else if (amount + step > save.BankCoins) {
            // The two refusals shake different things: here the bank has too little, below the
            // purse has no room. With 920 carried, 70 set and a limit of 999, the room left is 9,
            // so another 10 shakes the purse's tween.
            Shake(boveda);
        } else if (digit < 9) {
            if (step <= PurseRoom(carried + amount, save.BagLimitCoins))
                ++digit;
            else
                Shake(tweenBackpackCoins);
        }
    }
    UpdateTextNumbers();
}

// Stops at 0 and borrows nothing from the next wheel, so 100 cannot be lowered by its tens.
void BankController::Subtract(int unit) {
    if (unit >= 0 && unit <= 3) {
        int& digit = Digit(unit);
        digit = std::max(0, digit - 1);
    }
    UpdateTextNumbers();
}

void BankController::ResetUnits() {
    SetAmount(0);
    UpdateTextNumbers();
}

void BankController::DepositCoins() {
    if (!isItOpen) return;
    // The wheels never pass what is carried, but a purse emptied meanwhile bounds it again.
    const int amount = std::min(Amount(), std::max(0, Carried()));
    SaveData& save = SaveData::current();
    StoreCarried(Carried() - amount);
    save.BankCoins = std::min(save.BankCoins + amount, MaxBankCoins);
    // The balance after the deposit counts, not the sum put in. The upper threshold is tried
    // first, so a balance that reaches both notes two hearts and not one.
    if (save.BankCoins >= UpperThreshold) {
        heartsToGive = 2;
    } else if (save.BankCoins >= LowerThreshold) {
        heartsToGive = 1;
        firstRewardDone = true;
    }
    if (amount > 0) Play("LV_00_ZAD_COINS");
    engine::Log::Info("Deposited " + std::to_string(amount) + " coins; the bank holds " +
                      std::to_string(save.BankCoins));
    SetText(textBankCoinsDeposit, WithoutLastBlank(SpacedDigits(save.BankCoins)));
    RefreshCounters();
    SetAmount(0);
    UpdateTextNumbers();
}

void BankController::WithdrawCoins() {
    if (!isItOpen) return;
    SaveData& save = SaveData::current();
    // Bounded anew, since purse, bank or limit may differ from when the wheels were turned. With
    // no room left the amount is 0 and no coin moves.
    const int amount = std::min(Amount(), MaxWithdrawal(Carried(), save.BankCoins, save.BagLimitCoins));
    StoreCarried(Carried() + amount);
    save.BankCoins -= amount;
    SetText(textCurrentCoins, SpacedDigits(Carried()));
    SetText(textBankCoins, WithoutLastBlank(SpacedDigits(save.BankCoins)));
    if (amount > 0) Play("LV_00_ZAD_COINS");
    engine::Log::Info("Withdrew " + std::to_string(amount) + " coins; the bank holds " +
                      std::to_string(save.BankCoins));
    RefreshCounters();
    SetAmount(0);
    UpdateTextNumbers();
}

// Tells whether the banker's record was there already; a missing one is added at level 0 and the
// answer is still false.
bool BankController::ReadSaveData() {
    if (Banker()) return true;
    SaveData::current().FriendshipLevels.push_back({BankerId, 0, 0});
    return false;
}

// Refuses during the opening time. The hearts due are moved to `heartsBeingGiven` and cleared, so
// the next visit starts from none.
void BankController::CloseWindow() {
    if (!isItOpen || isDisablingPlayerActionsRoutine) return;
    isItOpen = false;
    if (HeroControl* hero = HeroControl::Current()) hero->SetIsInteracting(false);
    ShowCounters(false);
    ShowPanel(Panel::Options);
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    session.CloseKeepingHero();
    // A record made only now gives nothing this time.
    heartsBeingGiven = ReadSaveData() ? heartsToGive : 0;
    heartsToGive = 0;
    engine::Log::Info("The bank closed");
    // Without an active object to run the routine, hearts and selfie are skipped and the hero is
    // let go at once.
    if (GetObject().ActiveInHierarchy())
        StartRoutine(EnablePlayerActions());
    else
        session.ReleaseHero();
}

// Never lifts the level past MaxHearts: at level 2 with two hearts due, only one is given. With
// none to give, the pop-up is skipped but the counters and the journal are still refreshed.
engine::Routine BankController::GiveHeartsRoutine() {
    FriendshipLevel* record = Banker();
    if (!record || record->level >= MaxHearts) co_return;
    int hearts = std::min(heartsBeingGiven, MaxHearts - record->level);
    // The lower threshold's heart lifts the banker to level 2 at most; from there on it adds
    // nothing.
    if (firstRewardDone && record->level >= 2) hearts = 0;
    firstRewardDone = false;
    record->level += hearts;
    if (record->level >= MaxHearts) canShowSelfie = true;
    SaveData::current().HeartsCollected += hearts;
    engine::Log::Info(std::string(BankerId) + " is now a friend of " + std::to_string(record->level) +
                      " hearts");
    HubHud* hub = HubHud::Current();
    if (hub)
        if (engine::Object* counter = hub->GetHeartsUI())
            if (HeartsControllerUI* view = counter->GetComponent<HeartsControllerUI>())
                view->UpdateHeartsValues();
    HeroBody* hero = HeroBody::Current();
    if (hearts > 0)
        if (PlayerRewardController* popUp = hero ? hero->GetPlayerReward() : nullptr)
            co_await popUp->Show(0, nullptr, 0, hearts, false);
    // The HUD is looked up again, as the pop-up may have been waited for since the first time.
    if ((hub = HubHud::Current())) hub->ShowAnimationJournalUpdated();
}

// Acts once per banker record: `selfieShowed` is set before the unlocking is looked at, so a
// selfie already unlocked by other means also uses up the turn.
void BankController::ShowSelfie() {
    if (!haveSelfies || !canShowSelfie) return;
    FriendshipLevel* record = Banker();
    if (!record || record->selfieShowed == 1) return;
    record->selfieShowed = 1;
    for (const SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
        if (selfie.id == selfieIndex && selfie.isUnlocked) selfieAlreadyUnlocked = true;
    // Has to be settled before the next loop unlocks the selfie, or it would count as one unlocked
    // earlier.
    if (selfieAlreadyUnlocked) return;
    for (SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
        if (selfie.id == selfieIndex) selfie.isUnlocked = 1;
    if (HubWorld* hub = HubWorld::Current()) hub->CheckSelfies();
    engine::Log::Info(std::string(BankerId) + "'s selfie unlocked");
}

// Hearts come first because reaching the top level sets `canShowSelfie`, which ShowSelfie reads.
// The hero is released only at the end, so he cannot walk off under the pop-up.
engine::Routine BankController::EnablePlayerActions() {
    co_await GiveHeartsRoutine();
    ShowSelfie();
    co_await engine::WaitForEndOfFrame{};
    session.ReleaseHero();
}

// The opening flag is cleared by hand: if its routine ended with the object, nothing else would
// lower it and CloseWindow would refuse from then on.
void BankController::OnDeactivate() {
    isItOpen = false;
    isDisablingPlayerActionsRoutine = false;
    session.Close();
}
