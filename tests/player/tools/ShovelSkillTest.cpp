/*
 * Plays the shovel's jobs on a garden rig: digging and planting on garden spots, digging up
 * treasures and books, and working on a free grid cell. Each job holds the hero, runs through
 * timed steps and lets him go. Tests therefore start an action, step the clock to just before or
 * after a known moment, and look at spots, bag, save records and the hold. What the shovel does
 * through UseTool depends on the hero's area flags and on the spot handed to the skill.
 */
#include "player/tools/ShovelSkill.h"
#include "activities/decoration/GridSpace.h"
#include "activities/digging/BookHunting.h"
#include "activities/digging/TreasureHuntSpot.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryItem.h"
#include "tests/support/GardenRig.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// The ground changes 1.5 s after the start, and a garden dig ends at 1.5 + 1.5 = 3 s. The waits
// below are built on these two sums.
constexpr float DigSeconds = 0.5f + 1.0f;             // swing and dig, then the ground changes
constexpr float GardenDigSeconds = DigSeconds + 1.5f; // the whole garden dig

// An item missing from the bag counts as 0, so a test can compare amounts without checking for an
// entry first.
int Quantity(const ItemsInventory& bag, const ItemData& item) {
    const auto entry = bag.GetItemByItemData(&item);
    return entry ? entry->quantity : 0;
}

// One row of the digging table: how the spot is prepared, and what the spot, bag and save must
// hold afterwards.
struct DigCase {
    const char* spot;
    std::function<void(GardenRig&)> prepare;
    bool digs;        // the hero is held and the shovel works
    Enums::StateGardeningSpot stateAfter; // of the dug spot
    int pottedInBag;  // potted plants received
    int recordsAfter; // the spot's plant records left in the save
};

TEST(ShovelSkillTest, DiggingAGardenSpotGivesWhatItsContentAllows) {
    const DigCase cases[] = {
        {"empty", [](GardenRig&) {}, true, GardeningSpot::Hole, 0, 0},
        {"growing plant", [](GardenRig& g) { g.Plant(0, 1, true); }, true, GardeningSpot::Hole, 0, 0},
        {"ripe plant", [](GardenRig& g) { g.Plant(0, 2, false); }, true, GardeningSpot::Hole, 1, 0},
        {"ripe plant, full bag",
         [](GardenRig& g) {
             g.Plant(0, 2, false);
             // With no room in the bag the ripe plant cannot be handed over. The dig still runs,
             // but the plant and its save record must stay.
             g.bag->inventorySize = 0;
         },
         true, GardeningSpot::Plant, 0, 1},
        {"hole", [](GardenRig& g) { g.Hole(0); }, false, GardeningSpot::Hole, 0, 0},
    };
    for (const DigCase& c : cases) {
        SCOPED_TRACE(c.spot);
        // Each case gets its own world and garden, so plants, bag contents and records do not
        // carry over.
        TestWorld world{1.0f / 50.0f};
        GardenRig garden{world};
        c.prepare(garden);
        garden.shovel->DigHoleGardening();
        // Read before any time is stepped: the hold has to begin inside the call itself. On an
        // existing hole there must be no hold at all.
        EXPECT_EQ(garden.ShovelHolds(), c.digs);
        EXPECT_EQ(garden.shovel->ShovelObject->ActiveSelf(), c.digs) << "the shovel shows only at work";
        world.StepSeconds(GardenDigSeconds + 0.1f);
        EXPECT_FALSE(garden.ShovelHolds());
        EXPECT_FALSE(garden.hero->controlsStopped);
        EXPECT_FALSE(garden.shovel->ShovelObject->ActiveSelf());
        EXPECT_EQ(garden.spots[0]->currentState, c.stateAfter);
        EXPECT_EQ(Quantity(*garden.bag, *garden.potted), c.pottedInBag);
        EXPECT_EQ(garden.RecordsOfSpot(0), c.recordsAfter);
        // Leaves out the full bag, where the plant stays, and the existing hole, where nothing was
        // dug.
        if (c.digs && c.stateAfter == GardeningSpot::Hole) {
            EXPECT_FALSE(garden.spots[0]->flower);
            EXPECT_TRUE(garden.spots[0]->objectAssigned) << "a hole object sits on the spot";
        }
    }
}

// Starts the hero 1 unit and 0.2 units from the digging place. From the nearer place he digs at
// once, from the farther one he walks first.
TEST(ShovelSkillTest, TheHeroWalksToTheDiggingPlaceOnlyWhenHeIsFarFromIt) {
    struct WalkCase {
        float away;
        bool walks;
    };
    for (const WalkCase c : {WalkCase{1.0f, true}, WalkCase{0.2f, false}}) {
        SCOPED_TRACE(c.away);
        TestWorld world{1.0f / 50.0f};
        GardenRig garden{world};
        garden.grid->selectSpotOnTopOrBelow = true;
        // The hero has to stand standOffset to the left of x = 1, and each case starts him farther
        // left by its own distance.
        const float stand = 1.0f - ShovelSkill::standOffset;
        garden.object->transform.SetPosition({stand - c.away, 0.0f, 0.0f});
        garden.shovel->DigHoleGardening();
        EXPECT_EQ(garden.ShovelHolds(), !c.walks);
        if (!c.walks) continue;
        // The walk holds the hero under another key, so he is not free in the time before the
        // shovel's own hold begins.
        EXPECT_TRUE(garden.hero->IsHeld("movepositionplayercontroller"));
        // One unit takes 0.5 s. At 0.45 s he is still walking, and at 0.55 s he has arrived and
        // the dig has begun.
        world.StepSeconds(0.45f);
        EXPECT_FALSE(garden.ShovelHolds()) << "the walk lasts half a second per unit";
        world.StepSeconds(0.1f);
        EXPECT_TRUE(garden.ShovelHolds());
        EXPECT_NEAR(garden.object->transform.Position().x, stand, 1e-3f);
    }
}

TEST(ShovelSkillTest, PlantingASeedNeedsAHoleAndLeavesAYoungPlantRecorded) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    // The return value tells the caller whether a seed was spent. A refusal must also leave the
    // hero free.
    EXPECT_FALSE(garden.shovel->PlantSeeds(Enums::TypeOfFlower::Tulip)) << "no hole: no seed used";
    EXPECT_FALSE(garden.ShovelHolds());

    garden.Hole(0);
    EXPECT_TRUE(garden.shovel->PlantSeeds(Enums::TypeOfFlower::Tulip));
    EXPECT_TRUE(garden.ShovelHolds());
    // By now the plant is in the ground and recorded, but the hero is still held; the next 0.6 s
    // brings the total to 1.95 s and frees him.
    world.StepSeconds(1.35f);
    GardeningSpot& spot = *garden.spots[0];
    EXPECT_EQ(spot.currentState, GardeningSpot::Plant);
    ASSERT_TRUE(spot.flower);
    EXPECT_EQ(spot.flower->type, Enums::TypeOfFlower::Tulip);
    EXPECT_EQ(spot.flower->levelOfGrow, 0);
    EXPECT_FALSE(spot.flower->growing);
    ASSERT_EQ(garden.RecordsOfSpot(0), 1);
    EXPECT_TRUE(garden.ShovelHolds());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(garden.ShovelHolds());
}

TEST(ShovelSkillTest, PlantingAGrownFlowerPutsItOnItsLastLevel) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    garden.Hole(1);
    // The second spot is chosen by hand, and the hero starts too far from it, so the wait includes
    // a walk.
    garden.Select(1);
    garden.shovel->PlantFlower(Enums::TypeOfFlower::Orchid, "blue");
    world.StepSeconds(1.0f + 1.35f); // the walk to the second spot, then the planting
    const GardeningSpot& spot = *garden.spots[1];
    ASSERT_TRUE(spot.flower);
    EXPECT_TRUE(spot.flower->isOnLastLevel());
    EXPECT_EQ(spot.flower->color, "blue");
    EXPECT_EQ(spot.flower->spotIndex, 1);
    // After the same 1.35 s a seed still holds the hero; a grown flower does not.
    EXPECT_FALSE(garden.ShovelHolds()) << "released right after planting";
}

// Puts the hero outside the garden and inside a treasure area, so that the shovel tool works on
// the spot handed to the skill and not on a garden spot.
class ShovelDigSpotTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    std::shared_ptr<ItemData> reward = std::make_shared<ItemData>();

    void SetUp() override {
        reward->id = 40;
        garden.hero->inGardeningArea = false;
        garden.hero->inTreasureArea = true;
        // The area lies to the hero's left, which is why he is expected to face left when he digs.
        garden.hero->posTreasureArea = {-2.0f, 0.0f};
    }
    // Goes through the hero's tool use and not the skill's methods, so the choice of job by area
    // is tested as well.
    void UseShovel() {
        ItemData shovelItem;
        garden.hero->UseTool(Enums::TypeOfTool::Shovel, shovelItem);
    }
};

TEST_F(ShovelDigSpotTest, ATreasureIsDugOutAndTheShovelTakenAwayWhileTheSequenceEndsNormally) {
    engine::Object& place = world.CreateObject("Treasure");
    TreasureHuntSpot& treasure = place.AddComponent<TreasureHuntSpot>();
    // With a single prize in the list, the outcome does not depend on a draw.
    treasure.rewardsNormal = {{reward, 1, 1.0f}};
    world.StepFrames(1); // the spot's start takes its prizes
    // The spot is handed over directly, so the test needs no collider and no walk into the area.
    garden.shovel->SetTreasureSpot(&treasure);
    UseShovel();
    EXPECT_TRUE(garden.ShovelHolds());
    EXPECT_TRUE(garden.closeUp->ActiveSelf());
    EXPECT_EQ(garden.movement->CurrentFacing(), Enums::Direction::Left) << "he faces the hole";
    world.StepSeconds(DigSeconds + 0.05f);
    EXPECT_EQ(Quantity(*garden.bag, *reward), 1);
    EXPECT_TRUE(treasure.used);
    // The skill is disabled while its dig is still running. The checks further down make sure that
    // the sequence goes on and still frees the hero and turns the close-up off.
    world.StepSeconds(TreasureHuntSpot::disarmSeconds + 0.05f);
    EXPECT_FALSE(garden.shovel->Enabled()) << "the shovel is taken away a moment after the hole";
    world.StepFrames(1);
    EXPECT_FALSE(garden.shovel->ShovelObject);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(garden.ShovelHolds());
    EXPECT_FALSE(garden.closeUp->ActiveSelf());
}

TEST_F(ShovelDigSpotTest, ABookRefusedByTheBagStaysInTheGround) {
    // The record says that book 7 has been discovered but not yet taken, so it may be dug up.
    SaveData::current().HanzoBooksData.push_back({7, 1, 0, 0});
    engine::Object& place = world.CreateObject("Book");
    engine::BoxCollider2D& area = place.AddComponent<engine::BoxCollider2D>();
    BookHunting& book = place.AddComponent<BookHunting>();
    book.bookID = 7;
    book.bookItem = reward;
    garden.shovel->SetBookHuntingSpot(&book);

    // The first dig meets a bag without room. Book, save record and shovel must stay as they were,
    // so that the hero can try again.
    garden.bag->inventorySize = 0;
    UseShovel();
    world.StepSeconds(DigSeconds + 1.7f);
    EXPECT_FALSE(book.alreadyDone);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookTaken, 0);
    EXPECT_TRUE(garden.shovel->Enabled());
    EXPECT_FALSE(garden.ShovelHolds());

    // With room in the bag the same spot is dug again, now with success, which shows that the
    // refused attempt did not use it up.
    garden.bag->inventorySize = 15;
    UseShovel();
    world.StepSeconds(DigSeconds + 1.7f);
    EXPECT_TRUE(book.alreadyDone);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookTaken, 1);
    // The trigger area is switched off together with the shovel, so walking there again does not
    // start the spot anew.
    EXPECT_FALSE(area.Enabled());
    EXPECT_FALSE(garden.shovel->Enabled());
    EXPECT_FALSE(garden.ShovelHolds());
}

TEST(ShovelSkillTest, AHiddenBookIsNotLentTheShovelUntilTheGlassRevealsIt) {
    // One row for each state a book spot can be in when the hero steps on it: what the save holds,
    // whether the glass reveals it now, and what must follow.
    struct Case {
        const char* name;
        std::vector<HanzoBookHuntSaveData> saved;
        bool reveal;    // the glass shows the spot before the hero steps on it
        bool armed;     // the hero is lent the shovel on it
        bool markShown; // the digging mark is drawn
    };
    const Case cases[] = {
        {"never seen", {}, false, false, false},
        {"hidden in the save", {{5, 0, 0, 0}}, false, false, false},
        {"revealed now", {{5, 0, 0, 0}}, true, true, true},
        {"revealed on an earlier visit", {{5, 1, 0, 0}}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world{1.0f / 50.0f};
        GardenRig garden{world};
        garden.hero->inGardeningArea = false;
        // Takes the shovel away first, so that an enabled shovel later can only mean that the spot
        // lent it.
        garden.hero->DisableShovel();
        auto book = std::make_shared<ItemData>();
        book->id = 41;
        // The save is filled before the spot is activated, so a book revealed on an earlier visit
        // can show its mark from the start.
        SaveData::current().HanzoBooksData = c.saved;
        engine::Object& place = world.CreateObject("Book");
        place.SetActive(false);
        engine::SpriteRenderer& mark = place.AddComponent<engine::SpriteRenderer>();
        BookHunting& spot = place.AddComponent<BookHunting>();
        spot.bookID = 5;
        spot.bookItem = book;
        spot.mark = engine::Ref<engine::SpriteRenderer>(&mark);
        place.SetActive(true);
        world.StepFrames(1);
        if (c.reveal) {
            spot.RevealSpot();
            // Waits until the reveal's hold on the hero is over before he steps on the spot.
            world.StepSeconds(BookHunting::revealHoldSeconds + 0.1f);
        }
        // Called directly with the hero's collider, so the result does not depend on physics or on
        // a walk.
        spot.OnTriggerEnter2D(*garden.collider);
        EXPECT_EQ(garden.shovel->Enabled(), c.armed);
        EXPECT_EQ(garden.shovel->bookHuntingspot.Get() == &spot, c.armed);
        EXPECT_EQ(mark.Enabled(), c.markShown);
        ItemData shovelItem;
        // The tool is used in every case, even without a lent shovel, to show that an unrevealed
        // book is not dug up by force.
        garden.hero->UseTool(Enums::TypeOfTool::Shovel, shovelItem);
        world.StepSeconds(DigSeconds + 0.1f);
        EXPECT_EQ(spot.alreadyDone, c.armed) << "only a revealed book is dug up";
        EXPECT_EQ(Quantity(*garden.bag, *book), c.armed ? 1 : 0);
    }
}

TEST(ShovelSkillTest, TheSquareGridIsDugWhereFreeAndFilledWhereAHoleIs) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    engine::Object& cell = world.CreateObject("Cell");
    GridSpace& space = cell.AddComponent<GridSpace>();
    // Away from the origin, so the position check shows that the hole is placed at the cell's
    // point.
    space.PositionOfThePoint = {4.0f, 4.0f, 0.0f};
    garden.shovel->StartDiggin(space);
    world.StepSeconds(DigSeconds + 0.05f);
    engine::Object* hole = world.runtime.Find("Hole(Clone)");
    ASSERT_TRUE(hole);
    EXPECT_NEAR(hole->transform.Position().x, 4.0f, 1e-4f);
    // The whole action takes 1.5 + 2 + 1 = 4.5 s. The steps so far add up to 4.45 s, and the next
    // 0.1 s passes the end.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(garden.ShovelHolds()) << "dig, 2 s of closing and 1 s of settling";
    world.StepSeconds(0.1f);
    EXPECT_FALSE(garden.ShovelHolds());

    // The test marks the cell as taken by a tagged hole itself. On such a cell the same call fills
    // the hole instead of digging one.
    hole->tag = "FarmingSpot";
    space.FreeSpace = false;
    space.CurrentObjectinPlace = engine::Ref<engine::Object>(hole);
    // Kept apart from the cell's own reference, so that the test sees the hole object itself
    // destroyed.
    engine::Ref<engine::Object> filled(hole);
    garden.shovel->StartDiggin(space);
    world.StepSeconds(3.6f);
    EXPECT_FALSE(filled);
    EXPECT_FALSE(garden.ShovelHolds());

    // The rock takes up the cell but has no hole tag, so the call must do nothing and must not
    // hold the hero.
    engine::Object& rock = world.CreateObject("Rock");
    space.CurrentObjectinPlace = engine::Ref<engine::Object>(&rock);
    garden.shovel->StartDiggin(space);
    EXPECT_FALSE(garden.ShovelHolds()) << "only holes are filled";
}

// Breaks off three different actions halfway by switching the hero's object off. No hold and no
// close-up may remain, and nothing may come back later.
TEST(ShovelSkillTest, LosingTheHeroMidActionReleasesTheShovelsHold) {
    const std::pair<const char*, std::function<void(GardenRig&)>> actions[] = {
        {"garden dig", [](GardenRig& g) { g.shovel->DigHoleGardening(); }},
        {"seed",
         [](GardenRig& g) {
             g.Hole(0);
             g.shovel->PlantSeeds(Enums::TypeOfFlower::Roses);
         }},
        {"treasure hole",
         [](GardenRig& g) {
             g.shovel->PlaceHoleInGround({2.0f, 0.0f});
         }},
    };
    for (const auto& [what, start] : actions) {
        SCOPED_TRACE(what);
        TestWorld world{1.0f / 50.0f};
        GardenRig garden{world};
        start(garden);
        // 0.6 s is past the 0.5 s swing but before the action ends, so something is still running
        // when the hero goes.
        world.StepSeconds(0.6f);
        ASSERT_TRUE(garden.ShovelHolds());
        garden.object->SetActive(false);
        // Switched on again without a step in between, so the release has to happen during the
        // switching itself.
        garden.object->SetActive(true);
        EXPECT_FALSE(garden.ShovelHolds());
        EXPECT_FALSE(garden.closeUp->ActiveSelf());
        // Longer than a whole garden dig of 3 s. A step of the old action that was still waiting
        // would run in this time and show up as a new hold.
        world.StepSeconds(4.0f);
        EXPECT_FALSE(garden.ShovelHolds());
        EXPECT_FALSE(garden.hero->controlsStopped);
    }
}

// Uses the three tools one after another on the same plot, since the seed needs the hole and the
// can needs the plant.
TEST(ShovelSkillTest, ATutorialPlotHearsOfEachGardenToolWhenItsActionEnds) {
    TestWorld world{1.0f / 50.0f};
    GardenRig garden{world};
    GameController& hub = world.Spawn<GameController>();
    // Set before the first tool is used; the hub's tutorial events are expected for a plot marked
    // this way.
    garden.grid->isOnTutorial = true;
    int dug = 0, seeded = 0, watered = 0;
    // The subscriptions are kept in named variables so that they last until the end of the test.
    engine::Subscription a = hub.shovelUsedOnTutorialGardening.Subscribe([&] { ++dug; });
    engine::Subscription b = hub.seedsUsedOnTutorialGardening.Subscribe([&] { ++seeded; });
    engine::Subscription c = hub.wateringCanUsedOnTutorialGardening.Subscribe([&] { ++watered; });

    garden.shovel->DigHoleGardening();
    // At 2.9 s the dig is still running, so the event may not have come yet; at 3.1 s it must have
    // come once.
    world.StepSeconds(GardenDigSeconds - 0.1f);
    EXPECT_EQ(dug, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(dug, 1);
    ASSERT_TRUE(garden.shovel->PlantSeeds(Enums::TypeOfFlower::Sunflower));
    world.StepSeconds(2.0f);
    EXPECT_EQ(seeded, 1);
    garden.can->WaterNearFlower();
    world.StepSeconds(3.4f);
    EXPECT_EQ(watered, 1);
    // Checked after the watering, so a tool that raised another tool's event, or its own twice,
    // would change the sum.
    EXPECT_EQ(dug + seeded, 2) << "each tool is heard once";
}

} // namespace
