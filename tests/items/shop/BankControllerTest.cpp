/*
 * Checks the bank window: how much may be moved between purse and vault, which hearts the banker
 * gives, and when the hero is held and released. Tests follow one path, opening the window,
 * choosing deposit or withdrawal, turning the digit wheels, confirming and closing. Money sits in
 * the hero, in the save's purse and in the save's vault, and a transfer must keep their sum
 * unchanged. Hearts are settled at closing, from the vault's balance and the hearts already
 * earned.
 */
#include "items/shop/BankController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class BankControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    // Set while the rig builds, so declared before it.
    BankController* bank = nullptr;
    // The callback stores the bank while the rig is being constructed. If the pointer were
    // declared below the rig, its nullptr initialiser would run afterwards and erase it.
    HubRig rig{world, {}, [this](HubRig& r) {
                   bank = &r.CreateObject("Bank").AddComponent<BankController>();
                   r.hub->bank = engine::Ref<BankController>(bank);
               }};
    PlayerController& hero = *rig.hero;

    // The purse is kept both by the hero and in the save, so a test sets the two together to start
    // from matching amounts.
    void Carry(int coins) {
        hero.coins(coins);
        SaveData::current().SetCoins(coins);
    }

    // The wait gets past the first moment after opening, during which a close request is ignored.
    void Open() {
        bank->OpenBankWindow();
        world.StepSeconds(0.35f);
    }

    void Close() {
        bank->CloseWindow();
        world.StepSeconds(3.0f); // the hearts' pop-up, then the hero is let go
    }

    // Enters the amount one decimal digit at a time, lowest first, with unit 0 for ones and 3 for
    // thousands. For 150 that is no press on the ones, five on the tens and one on the hundreds.
    void Deposit(int amount) {
        bank->OpenWindowDeposit();
        world.StepFrames(1);
        for (int unit = 0; unit < 4; ++unit) {
            int digit = amount % 10;
            amount /= 10;
            while (digit-- > 0)
                bank->Add(unit);
        }
        bank->DepositCoins();
        bank->BackToOptions();
        world.StepFrames(1);
    }

    // Returns -1 when the banker has no record, which keeps that apart from a record with 0
    // hearts.
    int PigHearts() {
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == BankController::BankerId) return record.level;
        return -1;
    }
};

TEST_F(BankControllerTest, TheWithdrawPresetIsTheMostThePurseMayTake) {
    struct Case {
        const char* name;
        int carried;
        int banked;
        int bagLimit;
        int preset;
    };
    // The preset is the smallest of three amounts: what is banked, the bag limit less what is
    // carried, and 999 less what is carried. For 500 carried, 5000 banked and a limit of 2000
    // these are 5000, 1500 and 499, so 499 is offered. With 10 carried and a limit of 100, the
    // limit decides and leaves 90.
    const Case cases[] = {
        {"everything banked fits", 120, 40, 999, 40},
        {"only what the limit leaves", 990, 500, 999, 9},
        {"a full purse takes nothing", 999, 500, 999, 0},
        {"a limit above 999 still stops at the purse", 500, 5000, 2000, 499},
        {"a limit above 999 with an empty purse", 0, 5000, 5000, 999},
        {"a lower limit set by a reward", 10, 500, 100, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BankController::MaxWithdrawal(c.carried, c.banked, c.bagLimit), c.preset);
        Carry(c.carried);
        SaveData::current().BankCoins = c.banked;
        SaveData::current().BagLimitCoins = c.bagLimit;
        Open();
        bank->OpenWindowWithDraw();
        EXPECT_EQ(bank->Amount(), c.preset);
        // No wheel raises a withdrawal past the preset.
        for (int unit = 0; unit < 4; ++unit)
            bank->Add(unit);
        EXPECT_LE(bank->Amount(), c.preset);
        bank->WithdrawCoins();
        EXPECT_LE(hero.coins(), 999);
        // Whatever was withdrawn, no coin may appear or vanish between purse and vault.
        EXPECT_EQ(hero.coins() + SaveData::current().BankCoins, c.carried + c.banked);
        Close();
    }
}

TEST_F(BankControllerTest, DepositWheelsStayWithinThePurseAndTheVault) {
    struct Case {
        const char* name;
        int carried;
        int banked;
        int unit;
        int presses;
        int amount;
    };
    // A press that would go too far has no effect. Twelve presses on the ones stop at 9 without
    // carrying into the tens. With 35 carried, 40 is out of reach, so the tens stop at 30. With
    // 9950 banked, four tens make 9990, and a fifth, which would make 10000, is refused.
    const Case cases[] = {
        {"the units up to nine", 50, 0, 0, 12, 9},
        {"the tens no further than carried", 35, 0, 1, 9, 30},
        {"the thousands never with a purse of 999", 999, 0, 3, 3, 0},
        {"the vault's room bounds it", 999, 9950, 1, 9, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Carry(c.carried);
        SaveData::current().BankCoins = c.banked;
        Open();
        bank->OpenWindowDeposit();
        EXPECT_EQ(bank->Amount(), 0);
        for (int press = 0; press < c.presses; ++press)
            bank->Add(c.unit);
        EXPECT_EQ(bank->Amount(), c.amount);
        bank->DepositCoins();
        EXPECT_EQ(SaveData::current().BankCoins, c.banked + c.amount);
        EXPECT_EQ(hero.coins(), c.carried - c.amount);
        Close();
    }
}

TEST_F(BankControllerTest, DepositsEarnTheBankersHeartsAtClosing) {
    SaveData::current().FriendshipLevels = {{BankController::BankerId, 0, 0}};
    struct Visit {
        int deposit;
        int hearts; // the banker's, after the visit closed
    };
    // 80 into an empty bank, then up to 100, then more within 75 to 149, then past 150.
    const Visit visits[] = {{80, 1}, {20, 2}, {20, 2}, {40, 3}, {10, 3}};
    Carry(500);
    int visitNumber = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(++visitNumber);
        Open();
        // visitNumber has already been raised and counts from 1, so minus 2 is the index of the
        // previous visit. The first visit has none before it and expects 0.
        Deposit(visit.deposit);
        // Nothing before the bank closes.
        EXPECT_EQ(PigHearts(), visitNumber == 1 ? 0 : visits[visitNumber - 2].hearts);
        Close();
        EXPECT_EQ(PigHearts(), visit.hearts);
        EXPECT_FALSE(hero.IsHeld(BankController::HeroKey));
    }
    EXPECT_EQ(SaveData::current().HeartsCollected, 3);
}

TEST_F(BankControllerTest, OneVisitPastTheUpperThresholdGivesTwoHearts) {
    struct Case {
        const char* name;
        int heartsBefore;
        int banked;
        int deposit;
        int heartsAfter;
    };
    // From no hearts, 150 gives two at once; from two it gives one, ending at three. A deposit of
    // 0 with 200 banked still gives two, so the balance counts and not the amount added. 74 lies
    // one below the lower threshold of 75.
    const Case cases[] = {
        {"150 at once from nothing", 0, 0, 150, 2},
        {"one more when he has two", 2, 0, 150, 3},
        {"a deposit of 0 with 200 banked", 0, 200, 0, 2},
        {"below the lower threshold", 0, 0, 74, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::current().FriendshipLevels = {{BankController::BankerId, c.heartsBefore, 0}};
        SaveData::current().BankCoins = c.banked;
        Carry(500);
        Open();
        Deposit(c.deposit);
        Close();
        EXPECT_EQ(PigHearts(), c.heartsAfter);
    }
}

// No friendship record is set up here. After the first visit one exists with 0 hearts, although
// 160 is past the upper threshold. The second visit adds no coins and still brings the two hearts
// for that balance.
TEST_F(BankControllerTest, TheFirstClosingAfterTheRecordIsMadeGivesNoHearts) {
    Carry(200);
    Open();
    Deposit(160);
    Close();
    EXPECT_EQ(PigHearts(), 0);
    Open();
    Deposit(0);
    Close();
    EXPECT_EQ(PigHearts(), 2);
}

TEST_F(BankControllerTest, WithdrawingNeverChangesHearts) {
    SaveData::current().FriendshipLevels = {{BankController::BankerId, 1, 0}};
    SaveData::current().BankCoins = 300;
    Carry(0);
    Open();
    bank->OpenWindowWithDraw();
    bank->WithdrawCoins();
    Close();
    EXPECT_EQ(PigHearts(), 1);
    EXPECT_EQ(hero.coins(), 300);
}

TEST_F(BankControllerTest, ClosingInTheFirstMomentIsIgnoredAndTheHeroIsLetGoAfter) {
    bank->OpenBankWindow();
    // This close comes in the same moment as the opening and must leave the window open. After the
    // wait, the close input works, and one second is enough for the release because no hearts are
    // shown.
    bank->CloseWindow();
    EXPECT_TRUE(bank->isItOpen);
    world.StepSeconds(0.35f);
    EXPECT_TRUE(hero.IsHeld(BankController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    rig.input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(bank->isItOpen);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hero.IsHeld(BankController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(BankControllerTest, ThePanelsFormatTheirAmounts) {
    // The wheel digits are padded to four places with a space after each. The purse text has at
    // least two digits, and its width depends on the second argument: 250 reads "250" with 999 and
    // "0250" with 1000.
    EXPECT_EQ(BankController::SpacedDigits(250), "0 2 5 0 ");
    EXPECT_EQ(BankController::PurseText(5, 999), "05");
    EXPECT_EQ(BankController::PurseText(250, 999), "250");
    EXPECT_EQ(BankController::PurseText(250, 1000), "0250");
}

} // namespace
