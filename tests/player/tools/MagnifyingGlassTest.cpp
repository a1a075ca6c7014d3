/*
 * Opens magnifying glass lenses in a small world and checks what a lens finds, when it closes and
 * whether the hero is let go afterwards. The fixture sets up a hub, a camera and one hidden
 * object, and counts the hub's and the object's events. Tests place the lens by writing its
 * transform, step the clock and compare the counters. A reference to the glass that turns false is
 * the sign that it has closed.
 */
#include "player/tools/MagnifyingGlass.h"
#include "activities/digging/BookHunting.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "foundation/core/GameController.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/ToolRig.h"
#include "tower/blocks/RevealObjWithGlass.h"
#include <gtest/gtest.h>

namespace {

// Members are public because the table of ways to close the glass uses plain functions that take a
// MagnifyingGlassTest reference. A test class derived from the fixture could not reach protected
// members through such a reference.
class MagnifyingGlassTest : public ::testing::Test {
public:
    // One frame lasts 0.02 s, so the waits below keep a few frames of margin on either side of
    // each limit.
    TestWorld world{1.0f / 50.0f};
    ToolRig rig{world};
    GameController* hub = nullptr;
    engine::Object* hidden = nullptr;
    RevealObjWithGlass* reveal = nullptr;
    int hits = 0;
    int revealed = 0;
    int otherClosePuzzle = 0;
    int opened = 0;
    int closed = 0;
    // Holds the subscriptions for as long as the fixture lives, so the counters keep counting
    // through the whole test.
    std::vector<engine::Subscription> listeners;

    void SetUp() override {
        hub = &ToolRig::SpawnHub(world, rig);
        ToolRig::AddMainCamera(world, {0.0f, 0.0f, -10.0f});

        hidden = &world.CreateObject("HiddenChest");
        hidden->tag = MagnifyingGlass::HiddenTag;
        hidden->transform.SetPosition({3.0f, 0.0f, 0.0f});
        // The box covers x from 2.5 to 3.5. A lens at x = 3 is over it, while the default lens
        // place at x = -3 is over empty ground.
        hidden->AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        reveal = &hidden->AddComponent<RevealObjWithGlass>();
        listeners.push_back(reveal->eventOnReveal.Subscribe([this] { ++revealed; }));
        listeners.push_back(hub->eventWhenNormalGlassHits.Subscribe([this] { ++hits; }));
        listeners.push_back(hub->normalGlassOpened.Subscribe([this] { ++opened; }));
        listeners.push_back(hub->normalGlassClosed.Subscribe([this] { ++closed; }));
        // A window or tool of its own on the close-puzzle input.
        listeners.push_back(rig.input->ActionClosePuzzle.Subscribe([this] { ++otherClosePuzzle; }));
        world.StepFrames(1);
    }

    // The game data is set after the component is added but before the frame is stepped, so it is
    // in place when the lens gets its first frame. A reference is returned instead of a pointer so
    // that a test can ask whether the glass still exists.
    engine::Ref<MagnifyingGlass> Open(engine::Vector3 at = {-3.0f, 0.0f, -2.0f}) {
        engine::Object& lens = world.CreateObject("Lens");
        lens.transform.SetPosition(at);
        MagnifyingGlass& glass = lens.AddComponent<MagnifyingGlass>();
        glass.gameData = rig.gameData;
        world.StepFrames(1);
        return engine::Ref<MagnifyingGlass>(&glass);
    }
    // Sets y back to 0 as well, so tests that work at y = 3 write the position themselves.
    void MoveLens(MagnifyingGlass& glass, float x) { glass.GetTransform().SetPosition({x, 0.0f, -2.0f}); }
    // Several features can hold the hero at once, each under its own key; this looks at the
    // glass's key alone.
    bool Held() const { return rig.hero->IsHeld(MagnifyingGlass::HeroKey); }
};

TEST_F(MagnifyingGlassTest, OpeningHoldsTheHeroAndTheHubKnowsAGlassIsOpen) {
    engine::Ref<MagnifyingGlass> glass = Open();
    EXPECT_TRUE(Held());
    EXPECT_TRUE(glass->controlsDisabled);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(hub->IsGlassActive());
}

TEST_F(MagnifyingGlassTest, OneSecondOverAHiddenObjectRevealsItOnceAndClosesTheGlass) {
    engine::Ref<MagnifyingGlass> glass = Open();
    // Time spent over empty ground first shows that the second is counted from the arrival at the
    // object, not from the opening.
    world.StepSeconds(0.5f);
    MoveLens(*glass, 3.0f);
    // After 0.9 s nothing may have fired; the next 0.2 s brings the total to 1.1 s and passes the
    // limit.
    world.StepSeconds(0.9f);
    EXPECT_EQ(hits, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(revealed, 1);
    EXPECT_TRUE(world.log.Contains("Event Invoked"));
    world.StepFrames(2);
    EXPECT_FALSE(glass) << "the reveal closes the glass through the close-puzzle input";
    EXPECT_FALSE(Held());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(hub->IsGlassActive());
}

TEST_F(MagnifyingGlassTest, OneSecondOverAHiddenBookSpotRevealsItForTheShovel) {
    engine::Object& place = world.CreateObject("LostBookSpot2");
    // The spot stays inactive while it is put together, so its book number and mark are already
    // set when it is switched on.
    place.SetActive(false);
    place.tag = MagnifyingGlass::HiddenTag;
    place.transform.SetPosition({0.0f, 3.0f, 0.0f});
    engine::BoxCollider2D& area = place.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.8f};
    area.isTrigger = true;
    engine::SpriteRenderer& mark = place.AddComponent<engine::SpriteRenderer>();
    BookHunting& book = place.AddComponent<BookHunting>();
    book.bookID = 2;
    book.mark = engine::Ref<engine::SpriteRenderer>(&mark);
    place.SetActive(true);
    world.StepFrames(1);
    ASSERT_FALSE(mark.Enabled()) << "hidden until the glass finds it";

    engine::Ref<MagnifyingGlass> glass = Open({0.0f, 3.0f, -2.0f});
    // The lens was opened right above the spot, so the count can begin at once and needs no move.
    world.StepSeconds(MagnifyingGlass::revealSeconds + 0.2f);
    EXPECT_TRUE(book.alreadyDiscovered);
    EXPECT_TRUE(mark.Enabled());
    // The test puts no book record into the save, so the single entry has to come from the reveal.
    ASSERT_EQ(SaveData::current().HanzoBooksData.size(), 1u);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookDiscovered, 1);
    world.StepSeconds(BookHunting::revealHoldSeconds + 0.2f);
    EXPECT_FALSE(glass) << "the reveal closes the glass";
    // The reveal holds the hero under a key of its own for revealHoldSeconds. Both that key and
    // the glass's key must be free at the end.
    EXPECT_FALSE(rig.hero->IsHeld("bookhunting"));
    EXPECT_FALSE(Held());
}

TEST_F(MagnifyingGlassTest, LeavingTheObjectForEmptyGroundCancelsAndStayingFiresNoMore) {
    engine::Object& plain = world.CreateObject("HiddenMark"); // tagged, but nothing to reveal
    plain.tag = MagnifyingGlass::HiddenTag;
    plain.transform.SetPosition({0.0f, 3.0f, 0.0f});
    plain.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
    engine::Ref<MagnifyingGlass> glass = Open();
    glass->GetTransform().SetPosition({0.0f, 3.0f, -2.0f});
    world.StepSeconds(0.9f);
    // The lens leaves after 0.9 s. Were that time kept, the 1.05 s of the second visit would not
    // need to be a full second of its own.
    MoveLens(*glass, -3.0f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(hits, 0);
    glass->GetTransform().SetPosition({0.0f, 3.0f, -2.0f});
    world.StepSeconds(1.05f);
    EXPECT_EQ(hits, 1);
    // Two more seconds over the same object would give further hits if the timer simply started
    // again.
    world.StepSeconds(2.0f);
    EXPECT_EQ(hits, 1) << "the same object fires once until the lens has crossed empty ground";
    // This object has nothing to reveal, so no reveal closes the glass and the hero stays held.
    ASSERT_TRUE(glass);
    EXPECT_TRUE(Held());
}

TEST_F(MagnifyingGlassTest, MovingStraightOntoAnUntaggedColliderLetsTheTimerRevealTheFirstObject) {
    engine::Object& rock = world.CreateObject("Rock");
    // The rock covers x from 3.5 to 4.5 and touches the hidden object's box, so the lens goes from
    // one to the other without a frame over empty ground.
    rock.transform.SetPosition({4.0f, 0.0f, 0.0f});
    rock.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
    engine::Ref<MagnifyingGlass> glass = Open();
    MoveLens(*glass, 3.0f);
    world.StepSeconds(0.5f);
    MoveLens(*glass, 4.0f);
    // 0.5 s over the hidden object and 0.6 s over the rock make 1.1 s. The hit comes only because
    // the untagged rock does not stop the running timer.
    world.StepSeconds(0.6f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(revealed, 1);
}

TEST_F(MagnifyingGlassTest, TheInteractInputClosesTheGlassOnlyAfterItsFirstFifthOfASecond) {
    engine::Ref<MagnifyingGlass> glass = Open();
    // With the frame stepped in Open the glass is about 0.1 s old, so this press must be ignored.
    // The next press comes at about 0.32 s and closes it.
    world.StepSeconds(0.08f);
    rig.input->ActionPerformed.Invoke();
    world.StepFrames(1);
    EXPECT_TRUE(glass);
    world.StepSeconds(0.2f);
    rig.input->ActionPerformed.Invoke();
    world.StepFrames(1);
    EXPECT_FALSE(glass);
    EXPECT_FALSE(Held());
}

TEST_F(MagnifyingGlassTest, EveryWayOutReleasesTheHeroAndLeavesOtherCloseHandlersInPlace) {
    struct Case {
        const char* what;
        void (*close)(MagnifyingGlassTest&, MagnifyingGlass&);
    };
    const Case cases[] = {
        {"close-puzzle input", [](MagnifyingGlassTest& t, MagnifyingGlass&) { t.rig.input->ClosePuzzle(); }},
        {"close-glass input", [](MagnifyingGlassTest& t, MagnifyingGlass&) { t.rig.input->CloseGlass(); }},
        {"lens destroyed with its scene",
         [](MagnifyingGlassTest& t, MagnifyingGlass& g) { t.world.runtime.Destroy(g.GetObject()); }},
    };
    // All three cases share one world, so a hold or listener left behind by one way out would show
    // up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<MagnifyingGlass> glass = Open();
        world.StepSeconds(0.3f);
        ASSERT_TRUE(Held());
        const int before = otherClosePuzzle;
        c.close(*this, *glass);
        world.StepFrames(1);
        EXPECT_FALSE(glass);
        EXPECT_FALSE(Held());
        EXPECT_FALSE(hub->IsGlassActive());
        rig.input->ClosePuzzle();
        EXPECT_GT(otherClosePuzzle, before) << "another feature's close-puzzle handler survives";
        // The one listener left is the fixture's own; the glass must have removed its handler and
        // nothing else.
        EXPECT_EQ(rig.input->ActionClosePuzzle.ListenerCount(), 1);
    }
}

TEST_F(MagnifyingGlassTest, AnotherFeatureHoldingTheHeroClosesTheGlassAndKeepsItsOwnKey) {
    engine::Ref<MagnifyingGlass> glass = Open();
    world.StepSeconds(0.3f);
    // A hold under a foreign key makes the glass give up. It may release only its own key, or the
    // other feature would lose the hero.
    rig.hero->StopPlayerActions("interactingwithnpc");
    world.StepFrames(1);
    EXPECT_FALSE(glass);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(rig.hero->IsHeld("interactingwithnpc"));
}

TEST_F(MagnifyingGlassTest, TheLensFollowsTheMovementInputButNeverLeavesTheScreen) {
    engine::Ref<MagnifyingGlass> glass = Open({0.0f, 0.0f, -2.0f});
    // At this speed half a second would carry the lens about 50 units, so the screen limit alone
    // decides where it ends.
    glass->movementSpeed = 100.0f;
    rig.hero->MovementDirection({1.0f, -1.0f});
    world.StepSeconds(0.5f);
    // The view reaches 5 units up and 5 * 1920 / 1080 = 8.89 units sideways. The lens stops one
    // unit short of each edge, at x = 7.89 and y = -4.
    const float halfWidth = 5.0f * 1920.0f / 1080.0f;
    const engine::Vector3 at = glass->GetTransform().Position();
    EXPECT_NEAR(at.x, halfWidth - 1.0f, 1e-3f);
    EXPECT_NEAR(at.y, -5.0f + 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, MagnifyingGlass::lensZ);
    EXPECT_FALSE(glass->isUsingMouse);
}

TEST_F(MagnifyingGlassTest, UsingTheGlassFromTheBagOpensTheLensUnderTheScreenCentre) {
    std::shared_ptr<GameData> registry = rig.gameData;
    // The builder captures the shared pointer by value, so the registry stays alive as long as the
    // template does.
    world.runtime.RegisterTemplate("NormalLens", [registry](engine::Object& root) {
        root.AddComponent<MagnifyingGlass>().gameData = registry;
    });
    auto glassItem = std::make_shared<ItemData>();
    glassItem->id = ItemsInventory::normalGlassId;
    glassItem->name = "Magnifying Glass";
    glassItem->instanceTemplate = "NormalLens";
    InventoryWindowController& bag = world.CreateObject("Bag").AddComponent<InventoryWindowController>();
    // UseItem takes no argument: the item to use is the one selected on the hero.
    rig.hero->currentSelectedItem = std::make_shared<InventoryItem>(glassItem, 1);
    bag.UseItem();
    world.StepFrames(1);
    engine::Object* lens = bag.itemInstance.Get();
    ASSERT_TRUE(lens);
    EXPECT_NEAR(lens->transform.Position().x, 0.0f, 1e-4f);
    EXPECT_TRUE(Held());
    EXPECT_EQ(opened, 1);
}

} // namespace
