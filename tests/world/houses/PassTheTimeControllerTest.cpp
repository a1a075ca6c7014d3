#include "world/houses/PassTheTimeController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "foundation/ui/WindowManager.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include "world/houses/InternalRoomsController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class PassTheTimeControllerTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    GameController* hub = nullptr;
    TimeController* clock = nullptr;
    UIFader* fader = nullptr;
    engine::ui::Image* cover = nullptr;
    PassTheTimeController* passTime = nullptr;
    std::vector<int> hoursHeard;
    engine::Subscription hourListener;

    void SetUp() override {
        engine::Object& hubObject = world.CreateObject("Hub");
        hubObject.SetActive(false);
        clock = &hubObject.AddComponent<TimeController>();
        clock->startingHours = 10;
        hub = &hubObject.AddComponent<GameController>();
        hub->timeController = clock;
        hub->gameData = rig.gameData;
        engine::Object& coverObject = hubObject.CreateChild("Cover");
        cover = &coverObject.AddComponent<engine::ui::Image>();
        cover->color.a = 0.0f;
        fader = &hubObject.AddComponent<UIFader>();
        fader->uiElement = cover;
        hub->fadeInGame = fader;

        engine::Object& windowObject = hubObject.CreateChild("PassTheTimeWindow");
        engine::Object& panel = windowObject.CreateChild("Panel");
        passTime = &windowObject.AddComponent<PassTheTimeController>();
        passTime->qntText = &panel.AddComponent<engine::ui::Text>();
        passTime->qntMoneyText = &panel.CreateChild("Coins").AddComponent<engine::ui::Text>();
        passTime->zadImageHolder = &panel.CreateChild("Picture").AddComponent<engine::ui::Image>();
        passTime->dayNightSprite = std::make_shared<engine::Sprite>();
        passTime->nightDaySprite = std::make_shared<engine::Sprite>();
        hub->passTimeWindow = passTime;
        hubObject.SetActive(true);
        world.StepFrames(1);
        hourListener = clock->AddHourChangedListener([this](int hour) { hoursHeard.push_back(hour); });
        hoursHeard.clear();
    }
    void TearDown() override { SaveData::current(nullptr); }

    void GiveCoins(int coins) {
        rig.hero->coins(coins);
        SaveData::current().PlayerCoins = coins;
    }
    void SetClock(int hour, int minutes = 0) {
        clock->SetTime(hour);
        clock->totalAccumulatedSeconds += static_cast<float>(minutes * 60);
        clock->accumulatedTime.totalSeconds = clock->totalAccumulatedSeconds;
        clock->lastAccumulatedTime = clock->accumulatedTime;
    }
};

TEST_F(PassTheTimeControllerTest, TheOfferDependsOnTheHour) {
    struct Case {
        int hour;
        int minutes;
        bool sleep;
    };
    passTime->priceToSleep = 25;
    for (const Case& c : {Case{12, 59, false}, Case{13, 0, true}, Case{0, 0, false}, Case{23, 0, true}}) {
        SetClock(c.hour, c.minutes);
        passTime->openWindow();
        EXPECT_EQ(passTime->zadImageHolder->sprite,
                  c.sleep ? passTime->nightDaySprite : passTime->dayNightSprite)
            << c.hour << ":" << c.minutes;
        EXPECT_EQ(passTime->qntText->text, c.sleep ? "25" : "10") << c.hour << ":" << c.minutes;
        passTime->HideWindow();
    }
}

TEST_F(PassTheTimeControllerTest, ConfirmingBeforeOnePaysOnceAndJumpsToTheEveningSilently) {
    GiveCoins(10);
    SetClock(12, 30);
    passTime->openWindow();
    passTime->WaitForTime();
    EXPECT_EQ(rig.hero->coins(), 0) << "exactly the price can be paid";
    EXPECT_EQ(SaveData::current().PlayerCoins, 0);
    EXPECT_EQ(passTime->qntMoneyText->text, "0");
    EXPECT_TRUE(rig.hero->IsHeld(PassTheTimeController::HeroKey));

    world.StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(cover->color.a, 1.0f) << "the screen is covered while time passes";
    EXPECT_TRUE(rig.hero->IsHeld(PassTheTimeController::HeroKey));
    world.StepSeconds(0.2f);
    EXPECT_EQ(clock->CurrentHours(), 18);
    EXPECT_FALSE(rig.hero->IsHeld(PassTheTimeController::HeroKey));
    world.StepSeconds(1.5f);
    EXPECT_EQ(clock->CurrentHours(), 18);
    EXPECT_TRUE(hoursHeard.empty()) << "a jump notifies no hour listener: " << hoursHeard.size();
}

TEST_F(PassTheTimeControllerTest, ConfirmingAgainWhileTimePassesChargesOnlyOnce) {
    GiveCoins(30);
    SetClock(17, 30);
    passTime->WaitForTime();
    world.StepSeconds(0.5f);
    passTime->WaitForTime();
    world.StepSeconds(2.0f);
    passTime->WaitForTime();
    EXPECT_EQ(rig.hero->coins(), 20);
    EXPECT_EQ(SaveData::current().PlayerCoins, 20);
    world.StepSeconds(1.0f);
    EXPECT_EQ(clock->CurrentHours(), 6) << "from 13:00 on the offer is to sleep until the morning";
    EXPECT_FALSE(passTime->IsPassingTime());
    EXPECT_TRUE(hoursHeard.empty());

    passTime->WaitForTime();
    EXPECT_EQ(rig.hero->coins(), 10) << "a new offer after the first has run is paid again";
}

TEST_F(PassTheTimeControllerTest, TooFewCoinsChangeNothing) {
    GiveCoins(9);
    SetClock(9);
    passTime->WaitForTime();
    EXPECT_FALSE(passTime->IsPassingTime());
    EXPECT_EQ(rig.hero->coins(), 9);
    EXPECT_FALSE(rig.hero->IsHeld(PassTheTimeController::HeroKey));
    world.StepSeconds(3.5f);
    EXPECT_EQ(clock->CurrentHours(), 9);
}

TEST_F(PassTheTimeControllerTest, InAHouseTheHeroWakesInTheBedroom) {
    engine::Object& house = world.CreateObject("House");
    house.SetActive(false);
    InternalRoomsController& rooms = house.AddComponent<InternalRoomsController>();
    rooms.gameData = rig.gameData;
    engine::Object& bed = world.CreateObject("LeftPosition");
    bed.transform.SetPosition({-20.0f, 3.0f, 0.0f});
    rooms.leftPosition = &bed;
    rooms.LeftCamera = &world.CreateObject("LeftCamera");
    rooms.LeftCamera->SetActive(false);
    house.SetActive(true);
    world.StepFrames(1);

    GiveCoins(10);
    passTime->WaitForTime();
    world.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, 0.0f) << "moved only behind the full cover";
    world.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(rig.object->transform.Position().x, -20.0f);
    EXPECT_TRUE(rooms.LeftCamera->ActiveSelf());
    world.StepSeconds(2.0f);
    EXPECT_TRUE(rig.hero->allowOpenUI()) << "both holds are released";
}

TEST_F(PassTheTimeControllerTest, CutShortTheSequenceReleasesTheHeroAndUncoversTheScreen) {
    GiveCoins(10);
    passTime->WaitForTime();
    world.StepSeconds(1.5f);
    passTime->GetObject().SetActive(false);
    EXPECT_FALSE(rig.hero->IsHeld(PassTheTimeController::HeroKey));
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(cover->color.a, 0.0f);
    EXPECT_EQ(clock->CurrentHours(), 10);
}

TEST_F(PassTheTimeControllerTest, TheCloseInputHidesTheWindowOnce) {
    WindowManager& window = passTime->GetObject().AddComponent<WindowManager>();
    passTime->Window = &window;
    passTime->openWindow();
    EXPECT_TRUE(window.isItOpen);
    rig.hero->isInteracting = true;
    rig.input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(window.isItOpen);
    EXPECT_FALSE(rig.hero->isInteracting);
    EXPECT_FALSE(rig.input->ActionCloseWindow.HasListeners()) << "it unsubscribed itself";
}

} // namespace
