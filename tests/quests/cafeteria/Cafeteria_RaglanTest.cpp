/*
 * Plays a customer at the owner's counter: items go into the hero's bag, one is selected, and the
 * counter's interaction event is fired to hand it over. The component's phase counts the requests
 * met, and the balloon shows the item and number of the current one. A request moves the phase on
 * when the selected item is the one asked for and its stack is large enough. After the last
 * request the screen blinks and the same event leads to the owner's ordinary talk. Bag and save
 * are checked together, since the phase and the stacks must survive a reload.
 */
#include "quests/cafeteria/Cafeteria_Raglan.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "player/interaction/InteractionSource.h"
#include "tests/npc/talk/TalkRig.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The Owl as the cafeteria's owner: two apples first, then a rose.
class Cafeteria_RaglanTest : public ::testing::Test {
protected:
    // Builds the counter, balloon and overlay by hand and wires them into the component between
    // BeginBuild and EndBuild. The first frame is stepped only after that, so the component meets
    // it with its references and requests in place.
    void SetUp() override {
        world.runtime.BeginBuild(&world.TestScene());
        source = &rig.owl.root.CreateChild("Counter").AddComponent<InteractionSource>();
        balloon = &rig.owl.root.CreateChild("Balloon").AddComponent<engine::SpriteRenderer>();
        fruit = &balloon->GetObject().CreateChild("Fruit").AddComponent<engine::SpriteRenderer>();
        number = &balloon->GetObject().CreateChild("Number").AddComponent<engine::SpriteRenderer>();
        engine::Object& blackObject = world.CreateObject("Black");
        black = &blackObject.AddComponent<engine::ui::CanvasGroup>();
        // The overlay starts switched off, so finding it active later shows that the blink turned
        // it on.
        blackObject.SetActive(false);
        cafe = &rig.owl.root.AddComponent<Cafeteria_Raglan>();
        cafe->npcController = engine::Ref<NPCController>(&rig.npc);
        cafe->interactionSource = engine::Ref<InteractionSource>(source);
        cafe->dialogBalloon = engine::Ref<engine::SpriteRenderer>(balloon);
        cafe->fruitSpriteRenderer = engine::Ref<engine::SpriteRenderer>(fruit);
        cafe->quantitySprite = engine::Ref<engine::SpriteRenderer>(number);
        // Ten sprites are added so that the position in the list is the digit; a request for 2
        // needs the entry at index 2 to exist.
        for (int digit = 0; digit < 10; ++digit)
            cafe->digitSprites.push_back(engine::Sprite::Create("digit", 4, 6));
        cafe->dialogBalloonWithSymbol = symbol;
        cafe->canvasBlack = engine::Ref<engine::ui::CanvasGroup>(black);
        cafe->itemsToAskFor = {{rig.apple, 2}, {rose, 1}};
        world.runtime.EndBuild();
        world.StepFrames(1);
    }

    // The selection is the bag's own entry, not the item data, so the item has to be added before
    // it is selected; without a stack the lookup gives null and nothing is selected.
    void Select(const std::shared_ptr<ItemData>& item) {
        rig.hero->currentSelectedItem = bag.GetItemByItemData(item.get());
    }
    int Held(const std::shared_ptr<ItemData>& item) const {
        const auto entry = bag.GetItemByItemData(item.get());
        return entry ? entry->quantity : 0;
    }
    // Adds up the save's records of an item. A record holds the item's id less one, so an item
    // with id 4 is looked for as IDItem 3.
    int Saved(const std::shared_ptr<ItemData>& item) const {
        int total = 0;
        for (const auto& record : SaveData::current().Inventoryitems)
            if (record.IDItem == item->id - 1) total += record.quantity;
        return total;
    }

    TestWorld world;
    TalkRig rig{world};
    // Taken from the hero while the fixture is constructed, so the rig must be declared above it
    // and must already have given the hero his inventory.
    ItemsInventory& bag = *rig.hero->inventory;
    std::shared_ptr<ItemData> rose = TalkRig::Item(4, "Rose");
    std::shared_ptr<engine::Sprite> symbol = engine::Sprite::Create("symbol", 8, 8);
    InteractionSource* source = nullptr;
    engine::SpriteRenderer* balloon = nullptr;
    engine::SpriteRenderer* fruit = nullptr;
    engine::SpriteRenderer* number = nullptr;
    engine::ui::CanvasGroup* black = nullptr;
    Cafeteria_Raglan* cafe = nullptr;
};

// One apple is held where two are asked for. Nothing is taken in part: the stack, the phase and
// the balloon stay as they were.
TEST_F(Cafeteria_RaglanTest, AShortStackTakesNothing) {
    bag.AddItem(rig.apple, 1, false, false);
    Select(rig.apple);
    source->InteractionReceived.Invoke();
    EXPECT_EQ(Held(rig.apple), 1);
    EXPECT_EQ(cafe->phaseCafeteria, 0);
    EXPECT_EQ(fruit->sprite, rig.apple->sprite);
    EXPECT_TRUE(number->GetObject().ActiveSelf());
}

// Through the bag: the save's copy and the bag's list lose the stack too, so a reload has no apples.
TEST_F(Cafeteria_RaglanTest, HandingOverTheExactNumberEmptiesTheStackInTheBagAndTheSave) {
    bag.AddItem(rig.apple, 2, false, false);
    // Shows that the save did hold the two apples, so the zero after the hand-over means they were
    // removed and not that they were never recorded.
    ASSERT_EQ(Saved(rig.apple), 2);
    Select(rig.apple);
    source->InteractionReceived.Invoke();
    EXPECT_EQ(Held(rig.apple), 0);
    EXPECT_EQ(bag.GetItemByItemData(rig.apple.get()), nullptr);
    EXPECT_EQ(Saved(rig.apple), 0);
    // The stack is gone from the bag, so the hero must not keep it as his selection.
    EXPECT_EQ(rig.hero->currentSelectedItem, nullptr);
    EXPECT_EQ(cafe->phaseCafeteria, 1);
    EXPECT_EQ(fruit->sprite, rose->sprite);
}

TEST_F(Cafeteria_RaglanTest, ARequestOfNoneHidesTheNumberAndTakesNothing) {
    cafe->itemsToAskFor = {{rig.apple, 0}, {rose, 1}};
    // The list was replaced after the first frame had run, so the balloon has to be drawn again
    // from the new request.
    cafe->AssignSpritesDialog();
    EXPECT_FALSE(number->GetObject().ActiveSelf());
    bag.AddItem(rig.apple, 1, false, false);
    Select(rig.apple);
    source->InteractionReceived.Invoke();
    EXPECT_EQ(Held(rig.apple), 1);
    // The selected apple meets a request for none: the phase goes from 0 to 1 although the stack
    // keeps its one apple.
    EXPECT_EQ(cafe->phaseCafeteria, 1);
}

TEST_F(Cafeteria_RaglanTest, TheWrongItemOrNoneSelectedDoesNothing) {
    bag.AddItem(rose, 1, false, false);
    // The first interaction has nothing selected, the second offers the rose. The rose is what the
    // second request wants, so the unchanged phase also shows that a later request cannot be met
    // ahead of its turn.
    source->InteractionReceived.Invoke();
    Select(rose);
    source->InteractionReceived.Invoke();
    EXPECT_EQ(Held(rose), 1);
    EXPECT_EQ(cafe->phaseCafeteria, 0);
}

TEST_F(Cafeteria_RaglanTest, AfterTheLastRequestTheOwnersOwnTalkAnswers) {
    bag.AddItem(rig.apple, 2, false, false);
    bag.AddItem(rose, 1, false, false);
    Select(rig.apple);
    source->InteractionReceived.Invoke();
    Select(rose);
    source->InteractionReceived.Invoke();
    EXPECT_TRUE(cafe->Completed());
    EXPECT_EQ(balloon->sprite, symbol);
    EXPECT_EQ(fruit->sprite, nullptr);
    EXPECT_FALSE(number->GetObject().ActiveSelf());

    // The blink: up to black in a second, back in another, then off.
    EXPECT_TRUE(black->GetObject().ActiveSelf());
    world.StepSeconds(0.5f);
    EXPECT_NEAR(black->Alpha(), 0.5f, 0.05f);
    // This is 1.5 s into the blink, so the same half value as at 0.5 s is now on the way down. The
    // last step reaches 2.2 s, past the two seconds of the whole blink.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(black->Alpha(), 0.5f, 0.05f);
    world.StepSeconds(0.7f);
    EXPECT_FALSE(black->GetObject().ActiveSelf());

    rig.hero->npcNameToInteract = "Owl";
    // The same event that handed items over now opens the talk, because the requests are used up.
    source->InteractionReceived.Invoke();
    world.StepFrames(2);
    EXPECT_TRUE(rig.hero->IsHeld(NPCTalk::InteractionKey)) << "the greeting of the owner's talk";
    rig.Read(6.0f);
    EXPECT_TRUE(rig.Free()) << rig.Keys();
    EXPECT_TRUE(rig.ClockRuns());
}

// A reload starts the owner where the save says: the apples are not asked for again.
TEST_F(Cafeteria_RaglanTest, TheRequestsMetAreKeptInTheSave) {
    bag.AddItem(rig.apple, 2, false, false);
    Select(rig.apple);
    source->InteractionReceived.Invoke();
    ASSERT_EQ(cafe->phaseCafeteria, 1);

    // A second world with a new component, so the phase it shows cannot have been carried over
    // from the first component's fields.
    TestWorld next;
    engine::Object& owner = next.CreateObject("Owl");
    owner.SetActive(false);
    Cafeteria_Raglan& again = owner.AddComponent<Cafeteria_Raglan>();
    again.itemsToAskFor = {{rig.apple, 2}, {rose, 1}};
    // The owner is switched on only now, so that the component starts with its request list
    // already filled in.
    owner.SetActive(true);
    next.StepFrames(1);
    EXPECT_EQ(again.phaseCafeteria, 1);
}

} // namespace
