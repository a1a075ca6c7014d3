/*
 * Checks three tower blocks: an unfinished collection taken back when its room is left, the golden
 * glass revealing the book's pedestal once, and the mirror's probes for a hero below. Rules that
 * need no scene run as static calls over small tables; the rest build objects in a TestWorld, step
 * it and inspect the result. The book's progress travels through the chest records of the current
 * SaveData, so a record placed before Build() makes the visit a later one.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/ChestSaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/DimontController.h"
#include "tower/blocks/MirrorBehavior.h"
#include "tower/blocks/RevealBookGoldenGlass.h"
#include <gtest/gtest.h>

namespace {

// TakenBack gives the whole held amount, not the shortfall, when the count is below the target: 2
// of 3 gives 2. At or above the target it gives 0, so a target of 0 takes nothing even with 2
// held, because 2 is not below 0.
TEST(DimontControllerRule, AnUnfinishedCollectionGoesBackWholeAndAFinishedOneStays) {
    struct Case {
        const char* behaviour;
        int held;
        int target;
        int taken;
    };
    const Case cases[] = {
        {"two of three go back", 2, 3, 2},       {"one of three goes back", 1, 3, 1},
        {"the full count stays", 3, 3, 0},       {"more than the count stays", 5, 3, 0},
        {"nothing held takes nothing", 0, 3, 0}, {"a target of nothing takes nothing", 2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DimontController::TakenBack(c.held, c.target), c.taken) << c.behaviour;
}

class DimontControllerTest : public ::testing::TestWithParam<int> {};

TEST_P(DimontControllerTest, LeavingTheRoomTakesBackOnlyAnUnfinishedCollection) {
    TestWorld world;
    TowerRig rig{world};
    auto shard = std::make_shared<ItemData>();
    shard->id = 77;
    shard->name = "shard";
    const int held = GetParam();
    ASSERT_TRUE(rig.bag->AddItem(shard, held, false, false));
    engine::Object& room = world.CreateObject("Room");
    DimontController& taker = room.AddComponent<DimontController>();
    taker.gameData = rig.data;
    taker.listenedItem = shard;
    taker.countTarget = 3;
    world.StepFrames(1);
    room.SetActive(false);
    const ItemsInventory::Entry left = rig.bag->GetItemByItemData(shard.get());
    if (held < 3) {
        EXPECT_EQ(left, nullptr);
    } else {
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->Quantity(), held);
    }
}

// 2 and 3 lie on the two sides of the target of 3, so a limit moved by one either way fails one of
// them.
INSTANTIATE_TEST_SUITE_P(HeldCounts, DimontControllerTest, ::testing::Values(2, 3));

TEST(GoldenBookRecordRule, TheRecordSaysWhetherTheBookWasRevealedAndIsMadeWhenMissing) {
    struct Case {
        const char* behaviour;
        std::vector<ChestSaveData> records;
        bool revealed;
        std::size_t count;
    };
    const Case cases[] = {
        {"no record: one is made, not revealed", {}, false, 1},
        {"another chest's record: one is added", {{"Chest1", 1, 1}}, false, 2},
        {"a record not opened", {{"GoldenBook", 0, 0}}, false, 1},
        {"a record opened", {{"GoldenBook", 1, 1}}, true, 1},
    };
    for (const Case& c : cases) {
        // CheckOnSaveData may append to the list it is given, so each case works on a copy and
        // c.records keeps its size from before the call.
        std::vector<ChestSaveData> records = c.records;
        EXPECT_EQ(RevealBookGoldenGlass::CheckOnSaveData(records), c.revealed) << c.behaviour;
        EXPECT_EQ(records.size(), c.count) << c.behaviour;
        // A missing record goes on the end: a list with only Chest1 grows from 1 to 2 and must end
        // in GoldenBook. Where nothing was added, the last id must be unchanged. The empty check
        // guards back(), which is undefined on an empty vector.
        EXPECT_EQ(records.back().id,
                  c.records.empty() || c.count > c.records.size() ? "GoldenBook" : c.records.back().id)
            << c.behaviour;
    }
}

TEST(GoldenBookRecordRule, MarkingSetsBothFlagsAndMendsALostRecord) {
    // GoldenBook stands second on purpose, so marking by position instead of by id would fail
    // here.
    std::vector<ChestSaveData> records{{"Chest1", 0, 0}, {"GoldenBook", 0, 0}};
    RevealBookGoldenGlass::MarkRevealed(records);
    EXPECT_EQ(records[1].hasBeenOpened, 1);
    EXPECT_EQ(records[1].itemCollectedOptional, 1);
    EXPECT_EQ(records[0].hasBeenOpened, 0);
    std::vector<ChestSaveData> lost;
    RevealBookGoldenGlass::MarkRevealed(lost);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].hasBeenOpened, 1);
    EXPECT_TRUE(RevealBookGoldenGlass::CheckOnSaveData(lost));
}

// The pedestal under a hidden stand, its camera, its collider and the book's interaction source.
class RevealBookGoldenGlassTest : public ::testing::Test {
protected:
    void Build() {
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& place = world.CreateObject("BookPlace");
        // The place stays inactive until all its references and the listener are set, so the book
        // component has them when it first becomes active at the end of the build.
        place.SetActive(false);
        stand = &world.CreateObject("Stand");
        stand->SetActive(false);
        engine::Object& pedestalObject = stand->CreateChild("Pedestal");
        pedestalObject.transform.SetLocalPosition({2.0f, 3.0f, 0.0f});
        pedestal = &pedestalObject.AddComponent<engine::SpriteRenderer>();
        pedestal->color.a = 0.0f;
        camera = &world.CreateObject("Camera");
        camera->SetActive(false);
        collider = &world.CreateObject("Collider");
        collider->SetActive(false);
        source = &world.CreateObject("Source");
        source->SetActive(false);
        book = &place.AddComponent<RevealBookGoldenGlass>();
        book->pedestal = engine::Ref<engine::SpriteRenderer>(pedestal);
        book->vCamPedestal = engine::Ref<engine::Object>(camera);
        book->colObject = engine::Ref<engine::Object>(collider);
        book->interactionSource = engine::Ref<engine::Object>(source);
        book->eventRevealBook.AddListener([this] { ++revealEvents; });
        place.SetActive(true);
        world.runtime.EndBuild();
        world.StepFrames(1);
    }
    void Hit() { rig.hub->eventWhenGoldenGlassHits.Invoke(); }
    // Looks the record up afresh on each call, null if there is none. The pointer leads into the
    // save's vector, so it must not be kept across anything that may add a record.
    const ChestSaveData* Record() const {
        for (const ChestSaveData& record : SaveData::current().ChestSaveData)
            if (record.id == "GoldenBook") return &record;
        return nullptr;
    }

    TestWorld world;
    TowerRig rig{world};
    engine::Object* stand = nullptr;
    engine::SpriteRenderer* pedestal = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* collider = nullptr;
    engine::Object* source = nullptr;
    RevealBookGoldenGlass* book = nullptr;
    int revealEvents = 0;
};

TEST_F(RevealBookGoldenGlassTest, TheFirstVisitMakesTheRecordAndAnEarlyHitIsNotHeard) {
    Build();
    const ChestSaveData* record = Record();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->hasBeenOpened, 0);
    EXPECT_EQ(record->itemCollectedOptional, 0);
    // A hit 0.3 s into the visit is ignored, while the other tests hit at 0.6 s and are heard;
    // listening starts somewhere between the two.
    world.StepSeconds(0.3f);
    Hit();
    EXPECT_EQ(revealEvents, 0);
    EXPECT_FALSE(rig.Holds(RevealBookGoldenGlass::HeroKey));
}

TEST_F(RevealBookGoldenGlassTest, AHitSavesAtOnceThenShowsAndFadesThePedestalWhileHoldingTheHero) {
    Build();
    world.StepSeconds(0.6f);
    Hit();
    EXPECT_EQ(revealEvents, 1);
    EXPECT_TRUE(rig.Holds(RevealBookGoldenGlass::HeroKey));
    // One frame is enough for the record to be written, while the stand is still hidden: leaving
    // during the pause cannot lose the reveal.
    world.StepFrames(1);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->hasBeenOpened, 1); // before the pause
    EXPECT_EQ(Record()->itemCollectedOptional, 1);
    EXPECT_FALSE(stand->ActiveSelf());
    Hit(); // a second hit in the same visit
    EXPECT_EQ(revealEvents, 1);

    // Just over 2 s after the hit the pause has ended and the fade has only begun, hence an alpha
    // between 0 and 0.5. The hero stays held and the source stays off until the fade is done.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(stand->ActiveSelf());
    EXPECT_TRUE(pedestal->GetObject().ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->transform.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().z, RevealBookGoldenGlass::CameraDepth);
    EXPECT_GT(pedestal->color.a, 0.0f);
    EXPECT_LT(pedestal->color.a, 0.5f);
    EXPECT_TRUE(rig.Holds(RevealBookGoldenGlass::HeroKey));
    EXPECT_FALSE(source->ActiveSelf());

    world.StepFrames(170); // the fade counts frames, not seconds
    EXPECT_GT(pedestal->color.a, 0.99f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(source->ActiveSelf());
    EXPECT_FALSE(rig.Holds(RevealBookGoldenGlass::HeroKey));
}

TEST_F(RevealBookGoldenGlassTest, ALaterVisitShowsThePedestalOpaqueAtOnceAndIgnoresTheGlass) {
    // The record has to exist before Build(), whose first frame reads it to decide whether the
    // pedestal is already revealed.
    SaveData::current().ChestSaveData.push_back({"GoldenBook", 1, 1});
    Build();
    EXPECT_TRUE(book->revealed);
    EXPECT_TRUE(stand->ActiveSelf());
    EXPECT_FLOAT_EQ(pedestal->color.a, 1.0f);
    EXPECT_TRUE(collider->ActiveSelf());
    EXPECT_FALSE(source->ActiveSelf()); // the scene shows it, not this
    world.StepSeconds(0.6f);
    Hit();
    EXPECT_EQ(revealEvents, 0);
    EXPECT_FALSE(rig.Holds(RevealBookGoldenGlass::HeroKey));
    EXPECT_EQ(SaveData::current().ChestSaveData.size(), 1u);
}

TEST_F(RevealBookGoldenGlassTest, LeavingDuringTheRevealGivesTheHeroBack) {
    Build();
    world.StepSeconds(0.6f);
    Hit();
    // Half a second after the hit the hero is still held, so the release must come from switching
    // the object off.
    world.StepSeconds(0.5f);
    book->GetObject().SetActive(false);
    EXPECT_FALSE(rig.Holds(RevealBookGoldenGlass::HeroKey));
}

// The mirror at the origin; its probes start a unit below it and reach one more unit down.
TEST(MirrorBehaviorTest, TheFirstProbeThatHitsDecidesWhetherTheHeroIsBelow) {
    struct Case {
        const char* behaviour;
        float heroX;  // where the hero stands, under the probes
        float crateX; // where a crate stands, or far away
        bool heroBelow;
    };
    const Case cases[] = {
        {"the hero under the middle", 0.0f, 50.0f, true},
        {"the hero under the left probe", -0.5f, 50.0f, true},
        {"nobody below", 50.0f, 60.0f, false},
        {"a crate under the left probe hides the hero in the middle", 0.2f, -0.6f, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so colliders of an earlier case cannot meet the probes.
        TestWorld world;
        engine::Object& hero = world.CreateObject("Zad");
        hero.tag = "Player";
        // A box 0.4 high centred at -1.5 spans -1.7 to -1.3, within the probes' reach from -1 to
        // -2.
        hero.transform.SetPosition({c.heroX, -1.5f, 0.0f});
        // Width decides which probe meets what. In the last case the hero covers x from 0 to 0.4
        // and the crate from -0.8 to -0.4, so the left probe meets the crate first and the middle
        // one no longer counts.
        hero.AddComponent<engine::BoxCollider2D>().size = {0.4f, 0.4f};
        engine::Object& crate = world.CreateObject("Crate");
        crate.transform.SetPosition({c.crateX, -1.5f, 0.0f});
        crate.AddComponent<engine::BoxCollider2D>().size = {0.4f, 0.4f};
        MirrorBehavior& mirror = world.CreateObject("Mirror").AddComponent<MirrorBehavior>();
        world.StepSeconds(0.1f);
        EXPECT_EQ(mirror.HeroBelow(), c.heroBelow) << c.behaviour;
    }
}

} // namespace
