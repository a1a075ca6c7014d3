/*
 * Follows a newly added item from the bag through the inventory view to the card that presents it,
 * and on until the card has shrunk into the item's slot. The fixture connects bag, view and card,
 * and the tests step time by the card's own durations. An add through the bag raises only the
 * card's showingItem flag, while a direct ShowNewItemItemsDSata call also raises the hub's. Each
 * way a card can end has to lower these flags again.
 */
#include "items/bag/ViewInventoryItemPresentation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/bag/ViewInventory.h"
#include "items/bag/ViewInventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Card = ViewInventoryItemPresentation;
// The time a card stands before it begins to shrink; the way into the slot comes on top of this.
constexpr float WholeShow = Card::PopSeconds + Card::HoldSeconds;

class ViewInventoryItemPresentationTest : public ::testing::Test {
protected:
    ViewInventoryItemPresentationTest() {
        // These values are compared again after a show, to prove that shrinking does not leave the
        // card altered. They are set before the first frame runs.
        cardRect.sizeDelta = {400.0f, 300.0f};
        cardRect.anchoredPosition = {0.0f, 60.0f};
        card.itemPresentation = engine::Ref<engine::ui::RectTransform>(&cardRect);
        card.qntTxt = engine::Ref<engine::ui::Text>(
            &card.GetObject().CreateChild("Count").AddComponent<engine::ui::Text>());
        card.nameTxt = engine::Ref<engine::ui::Text>(
            &card.GetObject().CreateChild("Name").AddComponent<engine::ui::Text>());
        // The view needs both the bag and the card before any test adds an item, as it is the link
        // between the two.
        view.inventory = rig.hero->inventory;
        view.newItemPresentation = engine::Ref<Card>(&card);
        view.Refresh();
        world.StepFrames(1);
    }
    // The time scale is static and outlives the fixture, so a test that stops the clock would
    // otherwise stop it for the tests that follow.
    ~ViewInventoryItemPresentationTest() override { engine::Time::SetTimeScale(1.0f); }

    static std::shared_ptr<ItemData> Item(int id, const std::string& name, bool alwaysNew = false) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->name = name;
        item->alwaysNew = alwaysNew;
        return item;
    }
    ItemsInventory& Bag() { return *rig.hero->inventory; }
    bool CardShown() const { return cardRect.GetObject().ActiveSelf(); }

    // All of these are initialised, in this order, before the constructor body runs: the rig needs
    // the world, the hub comes out of the rig, and the card's rectangle is a child of the card.
    TestWorld world;
    HubRig rig{world};
    GameController& hub = *rig.hub;
    Card& card = world.Spawn<Card>();
    engine::ui::RectTransform& cardRect =
        card.GetObject().CreateChild("Card").AddComponent<engine::ui::RectTransform>();
    ViewInventory& view = world.Spawn<ViewInventory>();
    std::shared_ptr<ItemData> berries = Item(40, "Berries");
    std::shared_ptr<ItemData> letter = Item(251, "Sealed Letter", true);
};

TEST_F(ViewInventoryItemPresentationTest, AnAddShowsTheCardOnlyForANewKindOrAnItemThatIsAlwaysNew) {
    struct Case {
        const char* what;
        bool alwaysNew;
        bool alreadyHeld;
        bool isItChest;
        bool showPresentation;
        bool shown;
    };
    // A card needs all of three things: showPresentation is set, the add is not for a chest, and
    // the kind is either new to the bag or marked always new. The fourth case fails only the last
    // of them, the sixth only the second.
    const Case cases[] = {
        {"a new kind", false, false, false, true, true},
        {"a new kind into a chest", false, false, true, true, false},
        {"a new kind, quietly", false, false, false, false, false},
        {"onto a stack", false, true, false, true, false},
        {"onto a stack of an always-new item", true, true, false, true, true},
        {"onto a stack of an always-new item, in a chest", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<ItemData> item = Item(7, "Stone", c.alwaysNew);
        // Added without presentation, so the card is still down when the add under test is made.
        if (c.alreadyHeld) {
            ASSERT_TRUE(Bag().AddItem(item, 1, false, false));
            ASSERT_FALSE(CardShown());
        }
        ASSERT_TRUE(Bag().AddItem(item, 2, c.isItChest, c.showPresentation));
        EXPECT_EQ(CardShown(), c.shown);
        EXPECT_EQ(card.showingItem, c.shown);
        ASSERT_EQ(view.SlotCount(), 1);
        // The slot that took the item waits, hidden, for the card to shrink into it.
        EXPECT_EQ(view.slots[0]->IsShown(), !c.shown);
        // Covers the whole show and the shrink with a small margin. The card must be finished
        // before the next case, because an item added while it shows is not presented.
        world.StepSeconds(WholeShow + Card::MoveSeconds + 0.1f);
        EXPECT_FALSE(CardShown());
        EXPECT_FALSE(card.showingItem);
        EXPECT_TRUE(view.slots[0]->IsShown());
        // Consumes all that is held, 2 or 3 depending on the case, so that the next case meets id
        // 7 as a new kind again.
        Bag().ConsumeItem(item, Bag().GetItemByItemData(item.get())->Quantity(), false);
        world.StepFrames(1);
    }
}

TEST_F(ViewInventoryItemPresentationTest, TheCardShowsWhatCameShrinksIntoItsSlotAndIsReadyAgain) {
    ASSERT_TRUE(Bag().AddItem(berries, 3, false, true));
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(card.nameTxt->text, "Berries");
    EXPECT_EQ(card.qntTxt->text, "3");
    // Only the card keeps its flag: the hero may still use what he carries.
    EXPECT_FALSE(hub.showingItem);
    // Lands just inside the shrink, where the card is still moving but its flag is already down.
    world.StepSeconds(WholeShow + 0.05f);
    EXPECT_TRUE(card.IsShrinking());
    EXPECT_FALSE(card.showingItem);
    world.StepSeconds(Card::MoveSeconds + 0.05f);
    EXPECT_FALSE(card.IsShrinking());
    EXPECT_FALSE(CardShown());
    // Ready for the next card at the size and place it was made with.
    EXPECT_EQ(cardRect.sizeDelta, (engine::Vector2{400.0f, 300.0f}));
    EXPECT_EQ(cardRect.anchoredPosition, (engine::Vector2{0.0f, 60.0f}));
    ASSERT_TRUE(Bag().AddItem(letter, 1, false, true));
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(card.nameTxt->text, "Sealed Letter");
    EXPECT_EQ(card.qntTxt->text, ""); // one of a kind has no count
}

TEST_F(ViewInventoryItemPresentationTest, ASecondNewItemWhileACardShowsIsNotPresentedAndItsSlotStaysSeen) {
    ASSERT_TRUE(Bag().AddItem(berries, 2, false, true));
    // The letter is always new and would get a card at any other time; here it is passed over only
    // because the berries' card is up.
    ASSERT_TRUE(Bag().AddItem(letter, 1, false, true));
    EXPECT_EQ(card.nameTxt->text, "Berries");
    ASSERT_EQ(view.SlotCount(), 2);
    EXPECT_FALSE(view.slots[0]->IsShown());
    // No card will come to reveal this slot, so hiding it would leave the letter invisible in the
    // bag.
    EXPECT_TRUE(view.slots[1]->IsShown());
    EXPECT_EQ(card.target.Get(), view.slots[0].Get());
}

TEST_F(ViewInventoryItemPresentationTest, TheCardPlaysToItsEndWhileGameTimeIsStopped) {
    // A card waiting on game time would stay up, and refuse every use, for as long as a window
    // keeps the clock stopped.
    engine::Time::SetTimeScale(0.0f);
    // Called directly instead of through the bag, which is the path that also raises the hub's
    // flag and so blocks the hero's items.
    card.ShowNewItemItemsDSata(*berries, 5);
    EXPECT_TRUE(hub.showingItem);
    EXPECT_EQ(card.qntTxt->text, "5");
    world.StepSeconds(WholeShow + Card::ShrinkSeconds + 0.1f);
    EXPECT_FALSE(hub.showingItem);
    EXPECT_FALSE(CardShown());
}

TEST_F(ViewInventoryItemPresentationTest, ACardThatIsCalledOffOrTornDownLeavesNothingBlocked) {
    // Both endings use the same card, so the one that destroys it has to come last.
    const std::function<void()> endings[] = {
        [this] { card.DontShowItem(*berries); },
        [this] {
            world.runtime.Destroy(card.GetObject());
            // Gives the destruction a frame to finish before the flag is read.
            world.StepFrames(1);
        },
    };
    for (const std::function<void()>& end : endings) {
        card.ShowNewItemItemsDSata(*berries);
        ASSERT_TRUE(hub.showingItem);
        end();
        EXPECT_FALSE(hub.showingItem);
    }
}

} // namespace
