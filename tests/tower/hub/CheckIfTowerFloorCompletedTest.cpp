/*
 * Takes a story portal through its tint at scene start, the hero's dissolve and the portal's
 * vanishing. Start writes the save data and builds the portal; the tests then call its methods,
 * step the world's clock and read the look, the two materials and the key that holds the hero. The
 * fixture shares both materials with the portal, so it sees what the portal writes to them. A
 * second Start in one test needs a Reset before it.
 */
#include "tower/hub/CheckIfTowerFloorCompleted.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/save/SaveData.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

const engine::Color Normal{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color Completed{1.0f, 0.9f, 0.5f, 1.0f};
constexpr int Room = 20;

// One story portal over room 20, its look hidden as its scene has it, the hero's material seen.
class CheckIfTowerFloorCompletedTest : public ::testing::Test {
protected:
    // Declared ahead of rig, so it is destroyed after it: the rig is built on this world.
    std::unique_ptr<TestWorld> worldHolder = std::make_unique<TestWorld>();
    TestWorld* world = worldHolder.get();
    std::unique_ptr<TowerRig> rig;
    CheckIfTowerFloorCompleted* portal = nullptr;
    engine::Object* look = nullptr;
    std::shared_ptr<engine::Material> portalMat = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> zadMat = std::make_shared<engine::Material>();

    void Reset() {
        // The rig goes before the world it was built on. The materials are replaced too, or a
        // "_Color" set in one case would still be there when the next asks whether the portal set
        // it.
        rig.reset();
        worldHolder = std::make_unique<TestWorld>();
        world = worldHolder.get();
        portalMat = std::make_shared<engine::Material>();
        zadMat = std::make_shared<engine::Material>();
    }
    void Start(int activate, const std::vector<TowerQuestSaveData>& records) {
        rig = std::make_unique<TowerRig>(*world, [&](TowerRig& r) {
            // The save data is filled before the portal component exists, so it is in place
            // however early the portal reads it.
            SaveData::current().activatePortals = activate;
            SaveData::current().Dungeonquest = records;
            engine::Object& root = r.CreateObject("StoryPortal");
            portal = &root.AddComponent<CheckIfTowerFloorCompleted>();
            portal->RoomIndex = Room;
            engine::Object& shown = root.CreateChild("PortalLook");
            // Hidden from the outset, so a look found shown later was switched on by the portal
            // itself.
            shown.SetActive(false);
            look = &shown;
            portal->objToDisable.emplace_back(&shown);
            portal->portalMat = portalMat;
            portal->zadMat = zadMat;
            portal->normalColor = Normal;
            portal->completedColor = Completed;
            portal->portalTransform = engine::Ref<engine::Object>(&root);
            engine::Object& swirl = root.CreateChild("Swirl");
            portal->particlesZadPortal =
                engine::Ref<engine::ParticleSystem>(&swirl.AddComponent<engine::ParticleSystem>());
            swirl.SetActive(false);
        });
        world->StepFrames(2);
    }
    bool ColorIs(engine::Color c) const {
        // The floats are compared exactly, since the portal is expected to pass on one of the two
        // colours as given, without blending.
        const engine::Color now = portalMat->GetColor("_Color");
        return now.r == c.r && now.g == c.g && now.b == c.b && now.a == c.a;
    }
};

// The tint is the room's record read as the scene starts, and only once the story opened the portals.
TEST_F(CheckIfTowerFloorCompletedTest, TheTintFollowsTheRoomsRecordOnceThePortalsAreOpen) {
    struct Case {
        const char* what;
        int activate;
        std::vector<TowerQuestSaveData> records;
        bool shown;
        bool tinted;
        bool completed;
    };
    // The last three numbers of a record are done, statue shown and item taken. The other room's
    // record has all three set, so a portal that ignored the room number would turn up completed
    // there.
    const Case cases[] = {
        {"portals shut", 0, {TowerRig::Record(Room, "", 1, 0, 1)}, false, false, false},
        {"no record", 1, {}, true, true, false},
        {"solved, reward not taken", 1, {TowerRig::Record(Room, "", 1, 0, 0)}, true, true, false},
        {"solved and taken", 1, {TowerRig::Record(Room, "", 1, 0, 1)}, true, true, true},
        {"another room's record", 1, {TowerRig::Record(Room + 1, "", 1, 1, 1)}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Start(c.activate, c.records);
        EXPECT_EQ(look->ActiveSelf(), c.shown);
        // With the portals shut the material must stay untouched, which shows as a fresh material
        // without "_Color". The colour is compared where one is expected.
        EXPECT_EQ(portalMat->HasProperty("_Color"), c.tinted);
        if (c.tinted) {
            EXPECT_TRUE(ColorIs(c.completed ? Completed : Normal));
        }
    }
}

// The hero dissolves linearly over 4 s, held the while, and goes through 1 s after the screen is covered.
TEST_F(CheckIfTowerFloorCompletedTest, ThePortalDissolvesTheHeroOverFourSecondsThenSendsHimThrough) {
    Start(1, {});
    portal->GoToPuzzle();
    world->StepSeconds(0.1f);
    EXPECT_TRUE(rig->Holds(std::string(CheckIfTowerFloorCompleted::HeroKey)));
    // This makes 2.8 s in all. The waits take about 0.8 s, so the dissolve is 2 s into its 4 and
    // the fade stands at 1 - 2/4 = 0.5. The tolerance of 0.05 allows for 0.2 s of drift.
    world->StepSeconds(0.7f + 2.0f); // the two waits, then half the dissolve
    EXPECT_NEAR(zadMat->GetFloat("_Fade"), 0.5f, 0.05f);
    EXPECT_TRUE(portal->particlesZadPortal->GetObject().ActiveSelf()) << "the swirl after the first second";
    // 4.9 s in all: just past the end of the dissolve at about 4.8 s, and well before the passage
    // at about 5.8 s.
    world->StepSeconds(2.1f);
    EXPECT_NEAR(zadMat->GetFloat("_Fade"), 0.0f, 0.001f);
    EXPECT_EQ(world->log.Count("Story portal to room 20"), 0) << "the covered screen waits a second";
    // 6.0 s in all, past the covered second. The passage is seen through its log line.
    world->StepSeconds(1.1f);
    EXPECT_EQ(world->log.Count("Story portal to room 20"), 1);
    EXPECT_FALSE(rig->Holds(std::string(CheckIfTowerFloorCompleted::HeroKey)));
    EXPECT_FLOAT_EQ(zadMat->GetFloat("_Fade"), 1.0f) << "he is seen again wherever he arrives";
    EXPECT_EQ(rig->Played(std::string(CheckIfTowerFloorCompleted::PortalSound)), 1);
}

// A scene left mid-dissolve gives the hero back seen and free.
TEST_F(CheckIfTowerFloorCompletedTest, LeavingMidSequenceRestoresTheHero) {
    Start(1, {});
    portal->GoToPuzzle();
    world->StepSeconds(2.5f);
    // About 1.7 s into the dissolve the fade is near 0.58. Were the hero still whole here, the
    // check that he is restored would prove nothing.
    ASSERT_LT(zadMat->GetFloat("_Fade"), 1.0f);
    // No time is stepped after this, so the fade and the key must be put right within the
    // switching off itself.
    portal->GetObject().SetActive(false);
    EXPECT_FLOAT_EQ(zadMat->GetFloat("_Fade"), 1.0f);
    EXPECT_FALSE(rig->Holds(std::string(CheckIfTowerFloorCompleted::HeroKey)));
}

// The vanishing: held, 2 s, the looks go in a puff, 2 s, free.
TEST_F(CheckIfTowerFloorCompletedTest, TheVanishingHidesThePortalAfterTwoSeconds) {
    Start(1, {});
    ASSERT_TRUE(look->ActiveSelf());
    portal->DissapearPortal();
    // 1.9 s and then 2.1 s close in on the 2 s mark from both sides; the last step reaches 4.1 s,
    // just past the second wait.
    world->StepSeconds(1.9f);
    EXPECT_TRUE(look->ActiveSelf());
    EXPECT_TRUE(rig->Holds(std::string(CheckIfTowerFloorCompleted::HeroKey)));
    world->StepSeconds(0.2f);
    EXPECT_FALSE(look->ActiveSelf());
    world->StepSeconds(2.0f);
    EXPECT_FALSE(rig->Holds(std::string(CheckIfTowerFloorCompleted::HeroKey)));
}

} // namespace
