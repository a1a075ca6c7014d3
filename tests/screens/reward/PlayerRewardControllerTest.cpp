/*
 * Checks a reward pop-up that shows coins, items and hearts one after another, each for a set
 * time, and then closes after a pause. The fixture sets that time to one second, so the expected
 * picture follows directly from the elapsed seconds. One test starts the sequence and samples it;
 * the other awaits the routine itself to learn when it ends.
 */
#include "screens/reward/PlayerRewardController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<ItemData> Item(const char* name) {
    auto item = std::make_shared<ItemData>();
    item->name = name;
    // Each item gets a sprite of its own, since the checks recognise an item by its sprite
    // pointer.
    item->sprite = std::make_shared<engine::Sprite>();
    return item;
}

class PlayerRewardControllerTest : public ::testing::Test {
protected:
    // The wiring waits until here because the pop-up is declared before the parts it refers to.
    void SetUp() override {
        popUp.containerReward = engine::Ref<engine::Object>(&container);
        popUp.spriteReward = engine::Ref<engine::SpriteRenderer>(&picture);
        popUp.quantityText = engine::Ref<engine::ui::Text>(&amount);
        popUp.moneySprite = std::make_shared<engine::Sprite>();
        popUp.heartSprite = std::make_shared<engine::Sprite>();
        popUp.secondsToShow = 1;
        container.SetActive(false);
    }

    // What shows at `seconds` after the start: the picture (or none when hidden) and the amount.
    struct Seen {
        std::shared_ptr<engine::Sprite> picture;
        std::string amount;
    };
    // A hidden container gives a null picture and an empty amount, whatever the sprite and text
    // still hold from the last part.
    Seen Now() const {
        if (!container.ActiveSelf()) return {};
        return {picture.sprite, amount.GetObject().ActiveSelf() ? amount.text : std::string()};
    }

    TestWorld world;
    PlayerRewardController& popUp = world.Spawn<PlayerRewardController>();
    engine::Object& container = world.CreateObject("Container");
    engine::SpriteRenderer& picture = container.AddComponent<engine::SpriteRenderer>();
    // The amount has its own object outside the container, so its visibility has to be read
    // separately.
    engine::ui::Text& amount = world.CreateObject("Amount").AddComponent<engine::ui::Text>();
};

// Coins, then each item, then hearts, each with its amount; an amount of one shows no number, and
// a missing item takes no time.
TEST_F(PlayerRewardControllerTest, EachPartShowsInTurnWithItsAmount) {
    const std::shared_ptr<ItemData> apple = Item("Apple");
    const std::shared_ptr<ItemData> wood = Item("Wood");
    popUp.ShowIndicador(20, std::vector<std::shared_ptr<ItemData>>{apple, nullptr, wood}, 2, 1, false);
    // Samples fall in the middle of each one-second slot, away from the changes: coins 0 to 1,
    // apple 1 to 2, wood 2 to 3, heart 3 to 4, closing pause 4 to 5. The null entry between the
    // items adds no slot.
    const struct {
        float at;
        std::shared_ptr<engine::Sprite> picture;
        const char* amount;
    } steps[] = {
        {0.5f, popUp.moneySprite, "20"},
        {1.5f, apple->sprite, "2"},
        {2.5f, wood->sprite, "2"},
        {3.5f, popUp.heartSprite, ""}, // one heart: the picture alone
        {4.5f, popUp.heartSprite, ""}, // hearts stay up through the closing pause
        {5.5f, nullptr, ""},
    };
    float now = 0.0f;
    for (const auto& step : steps) {
        // The times in the table count from the start, so only the difference is stepped: 0.5 s
        // first, then 1 s each.
        world.StepSeconds(step.at - now);
        now = step.at;
        const Seen seen = Now();
        EXPECT_EQ(seen.picture, step.picture) << "at " << step.at << " s";
        EXPECT_EQ(seen.amount, step.amount) << "at " << step.at << " s";
    }
}

TEST_F(PlayerRewardControllerTest, NothingToGiveShowsNothingAndEndsAfterTheClosingPause) {
    engine::Routine shown = popUp.Show(0, std::shared_ptr<ItemData>(), 0, 0, false);
    bool ended = false;
    // An outer routine awaits the inner one and sets a flag when it ends. The lambda captures
    // nothing and takes both as parameters, because a coroutine's parameters live in its frame
    // while captures would vanish with the temporary lambda. The flag is a reference, so it must
    // outlive the routine's run.
    popUp.StartRoutine([](engine::Routine inner, bool& done) -> engine::Routine {
        co_await std::move(inner);
        done = true;
    }(std::move(shown), ended));
    world.StepSeconds(0.5f);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FALSE(ended);
    // 1.2 s in all, past the one-second pause; at 0.5 s the routine was still waiting with nothing
    // on show.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(container.ActiveSelf());
}

} // namespace
