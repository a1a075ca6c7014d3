#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ui/WindowSession.h"
#include <string>
#include <string_view>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
class TweenUtilities;
class WindowManager;

// The bank: coins kept beyond the purse, moved in and out on four digit wheels. Keeping enough in
// the bank earns the banker's hearts when the window closes. Holds the hero while open.
class BankController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "bankcontroller";
    static constexpr const char* BankerId = "NPC_PIG_01";
    static constexpr int MaxBankCoins = 9999;
    static constexpr int MaxPurseCoins = 999;
    static constexpr int LowerThreshold = 75;
    static constexpr int UpperThreshold = 150;
    static constexpr float OpeningSeconds = 0.3f;

    engine::Ref<TweenUtilities> boveda;             // the vault: shakes when the bank lacks the coins
    engine::Ref<TweenUtilities> tweenBackpackCoins; // the purse: shakes when it cannot take them
    engine::Ref<engine::ui::Text> textCurrentCoinsBackpack;
    engine::Ref<engine::ui::Text> textCurrentCoinsBank;
    engine::Ref<WindowManager> optionsWindow; // the bank's window; may be none
    // Its three panels, one in front at a time.
    engine::Ref<engine::Object> optionsPanel;
    engine::Ref<engine::Object> withdrawPanel;
    engine::Ref<engine::Object> depositPanel;
    // The control each panel focuses when it comes to the front; may be none.
    engine::Ref<engine::Object> optionsFocus, depositFocus, withdrawFocus;
    engine::Ref<engine::ui::Text> textBankCoins;
    engine::Ref<engine::ui::Text> textCurrentCoins;
    engine::Ref<engine::ui::Text> textMillares, textCentenas, textDecenas, textUnidades;
    engine::Ref<engine::ui::Text> textBankCoinsDeposit;
    engine::Ref<engine::ui::Text> textMillaresDeposit, textCentenasDeposit, textDecenasDeposit,
        textUnidadesDeposit;
    bool haveSelfies = false;
    int selfieIndex = 0;
    enum class Panel { Options, Deposit, Withdraw };
    Panel currentWindowOpened = Panel::Options;
    bool isInDeposit = false;
    int millares = 0, centenas = 0, decenas = 0, unidades = 0;
    int heartsToGive = 0;
    bool canShowSelfie = false;
    bool isDisablingPlayerActionsRoutine = false;
    bool firstRewardDone = false;
    bool selfieAlreadyUnlocked = false;
    bool isItOpen = false;

    void OpenBankWindow();
    void OpenWindowDeposit();
    void OpenWindowWithDraw();
    void BackToOptions();
    // unit: 0 units, 1 tens, 2 hundreds, 3 thousands
    void Add(int unit);
    void Subtract(int unit);
    void DepositCoins();
    void WithdrawCoins();
    void ResetUnits();
    void CloseWindow();

    int Amount() const { return 1000 * millares + 100 * centenas + 10 * decenas + unidades; }
    // The most the purse may still take: the carry limit, but never past what the purse holds.
    static int PurseRoom(int carried, int bagLimit);
    // The largest withdrawal allowed with those coins carried and banked.
    static int MaxWithdrawal(int carried, int banked, int bagLimit);
    // The purse counter: four digits once the carry limit reaches 1000, else two below 100 coins
    // and three from 100, always with leading zeros.
    static std::string PurseText(int coins, int bagLimit);
    // Panel amounts: four digits, each followed by a blank.
    static std::string SpacedDigits(int value);

protected:
    void OnDeactivate() override;

private:
    void CalculateUnitsMaxToWithdraw();
    void UpdateTextNumbers();
    void RefreshCounters();
    void SetAmount(int amount);
    int& Digit(int unit);
    void ShowCounters(bool shown);
    engine::Routine DisablePlayerActions();
    engine::Routine EnablePlayerActions();
    engine::Routine GiveHeartsRoutine();
    void ShowSelfie();
    void ShowPanel(Panel panel);
    engine::Routine ListenAfterThisFrame(bool closes);
    bool ReadSaveData();

    WindowSession session{HeroKey};
    int heartsBeingGiven = 0;
};
