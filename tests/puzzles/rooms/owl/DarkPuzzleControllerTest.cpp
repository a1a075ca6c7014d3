/*
 * Tests the timed light change on its own, then the dark room that uses it. The room's light and
 * fairies grow and shrink together, and pulling both levers starts a short sequence that ends with
 * the fanfare and the reward. Build wires the whole room while it is inactive and then runs two
 * frames, so each room test begins with it. The saved record passed to Build decides whether the
 * room opens as new or as solved with the reward still caged.
 */
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "puzzles/rooms/owl/LeverController.h"
#include "puzzles/rooms/owl/MaskController.h"
#include "puzzles/rooms/owl/MaskRadius.h"
#include "puzzles/rooms/owl/ZadFaries.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MaskRadiusTest, AShrinkPutsTheFairiesOutOneByOne) {
    struct Case {
        std::string behaviour;
        float seconds; // into a 2 s shrink
        bool out0, out1, out2;
        float radiusShare; // of the full light, with a straight curve
    };
    const Case cases[] = {
        {"at 0.5 s all three still shine", 0.5f, false, false, false, 0.75f},
        {"at 0.6 s the first goes out", 0.6f, true, false, false, 0.7f},
        {"at 1 s the second", 1.0f, true, true, false, 0.5f},
        {"at 1.8 s the third", 1.8f, true, true, true, 0.1f},
    };
    for (const Case& c : cases) {
        MaskRadius change;
        change.Start(5.0f, 0.0f, 2.0f, true);
        float at = 0.0f;
        // Adding 0.5 rounds to the nearest step: 0.6 s gives 9.6 + 0.5 = 10.1, so 10 steps or
        // 0.625 s. A step of 1/16 s is exact in binary, so the sum does not drift.
        for (int i = 0; i < static_cast<int>(c.seconds * 16.0f + 0.5f); ++i)
            at = change.Advance(1.0f / 16.0f);
        EXPECT_EQ(change.FairyIsOut(0), c.out0) << c.behaviour;
        EXPECT_EQ(change.FairyIsOut(1), c.out1) << c.behaviour;
        EXPECT_EQ(change.FairyIsOut(2), c.out2) << c.behaviour;
        // The tolerance covers the rounded time: at 0.625 s of 2 s the radius is 5 * 0.6875 =
        // 3.44, against 3.5 in the table.
        EXPECT_NEAR(change.RadiusAt(at), 5.0f * c.radiusShare, 0.2f) << c.behaviour;
    }
}

TEST(MaskRadiusTest, AGrowNeverPutsFairiesOutAndAZeroDurationEndsAtOnce) {
    MaskRadius grow;
    grow.Start(0.0f, 5.0f, 1.0f, false);
    // At 95 % a shrink would have put all three fairies out, since the table above has the third
    // out at 1.8 s of 2 s. The last argument of Start, false here, is what keeps them shining.
    grow.Advance(0.95f);
    EXPECT_FALSE(grow.FairyIsOut(0));
    EXPECT_FALSE(grow.Ended());
    MaskRadius snap;
    // A zero duration counts as complete on the first Advance, even when no time has passed.
    snap.Start(5.0f, 0.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(snap.Advance(0.0f), 1.0f); // never 0 / 0
    EXPECT_TRUE(snap.Ended());
    EXPECT_FALSE(snap.FairyIsOut(3)); // no such fairy
}

// The dark room with its light and fairies' holders, three fairies, two levers and the cage.
class DarkPuzzleControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 26;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The records go in before the room object exists, because the room chooses its opening
        // state from them when it starts.
        rig = std::make_unique<TowerRig>(world, [this, records](TowerRig& r) {
            r.Records() = records;
            cage = std::make_unique<CageRig>(r);
            engine::Object& roomObject = r.CreateHidden("DarkRoom");
            roomObject.tag = DarkPuzzleController::Tag;
            dark = &roomObject.AddComponent<DarkPuzzleController>();
            dark->RoomIndex = Room;
            dark->RadioLight = 4.0f;
            dark->growTimer = 1.0f;
            dark->shinkTimer = 2.0f;
            dark->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            engine::Object& lightHolder = r.CreateObject("Light");
            light = &lightHolder.AddComponent<engine::Light2D>();
            // Neither 0 nor the room's full radius of 4, so a radius of 0 after Build shows that
            // the room itself darkened the light.
            light->pointLightOuterRadius = 3.0f;
            MaskController& mask = lightHolder.AddComponent<MaskController>();
            mask.LigthPlayer = engine::Ref<engine::Light2D>(light);
            engine::Object& fairyHolder = r.CreateObject("FairyHolder");
            MaskController& fairyMask = fairyHolder.AddComponent<MaskController>();
            // Both holders carry a MaskController; this flag marks the one for the fairies, which
            // has no light of its own.
            fairyMask.isItfairies = true;
            fairies = &fairyHolder.AddComponent<ZadFaries>();
            for (int i = 0; i < 3; ++i)
                fairies->Fairies.emplace_back(&fairyHolder.CreateChild("Fairy" + std::to_string(i)));
            dark->mask = engine::Ref<MaskController>(&mask);
            dark->Fairies = engine::Ref<MaskController>(&fairyMask);
            dark->zadFairies = engine::Ref<ZadFaries>(fairies);
            for (int i = 0; i < 2; ++i) {
                levers.push_back(&r.CreateObject("Lever").AddComponent<LeverController>());
                dark->levelLevers.emplace_back(levers.back());
            }
            // Starts shown while the coin starts hidden, so finding it hidden in a new room proves
            // that the controller hid it.
            keyItem = &r.CreateObject("KeyItem");
            coin = &r.CreateHidden("Coin");
            dark->KeyItem = engine::Ref<engine::Object>(keyItem);
            dark->Coin = engine::Ref<engine::Object>(coin);
            roomObject.SetActive(true);
        });
        world.StepFrames(2);
    }
    // Counts how many fairies are shown, not which. Their order is covered by the MaskRadius
    // table.
    int FairiesShown() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            shown += fairies->IsShown(i) ? 1 : 0;
        return shown;
    }

    // Declared first and so destroyed last, after the cage and the rig that were built on it.
    TestWorld world{1.0f / 32.0f};
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    DarkPuzzleController* dark = nullptr;
    engine::Light2D* light = nullptr;
    ZadFaries* fairies = nullptr;
    std::vector<LeverController*> levers;
    engine::Object* keyItem = nullptr;
    engine::Object* coin = nullptr;
};

TEST_F(DarkPuzzleControllerTest, TheRoomStartsDarkWithTheFairiesHiddenAndTheLightOnZad) {
    Build();
    EXPECT_FLOAT_EQ(light->pointLightOuterRadius, 0.0f);
    EXPECT_EQ(FairiesShown(), 0);
    EXPECT_FALSE(keyItem->ActiveSelf());
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].QuestName, "OwlQuest");
    world.StepSeconds(0.6f);
    EXPECT_EQ(light->GetObject().transform.Parent(), &rig->hero->GetTransform());
}

TEST_F(DarkPuzzleControllerTest, GrowingAndShrinkingAlwaysStartFromTheirFirstBound) {
    Build();
    // Growing runs from 0 to 4 in 1 s, so half a second in the radius is about 2, while all three
    // fairies are shown from the first moment.
    dark->GrowkMask();
    EXPECT_EQ(FairiesShown(), 3);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(dark->CurrentRadius(), 2.0f, 0.3f);
    // Starting from the current 2 would fail the next check: the shrink begins at 4 and, after 1 s
    // of its 2 s, is back at about 2. Half of the shrink has put out two fairies, so one is left.
    dark->ShrinkMask(); // halfway through growing: jumps to full and shrinks from there
    EXPECT_GT(dark->CurrentRadius(), 3.7f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(dark->CurrentRadius(), 2.0f, 0.3f);
    EXPECT_EQ(FairiesShown(), 1);
    dark->GrowkMask(); // halfway through shrinking: jumps to dark and grows
    EXPECT_LT(dark->CurrentRadius(), 0.3f);
    // Longer than the 1 s of growing, so the radius must have stopped at exactly 4 and not run
    // past it.
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(dark->CurrentRadius(), 4.0f);
    EXPECT_EQ(FairiesShown(), 3);
    world.StepSeconds(0.1f);
    dark->ShrinkMask();
    world.StepSeconds(2.2f);
    EXPECT_FLOAT_EQ(dark->CurrentRadius(), 0.0f);
    EXPECT_EQ(FairiesShown(), 0);
}

TEST_F(DarkPuzzleControllerTest, TheLastLeverPulledTwiceStartsTheStatueOnce) {
    Build({TowerRig::Record(Room, "OwlQuest", 0, 0, 0)});
    levers[0]->ActivateLever();
    dark->checkAllLevers();
    EXPECT_FALSE(dark->explotedStatue);
    levers[1]->ActivateLever();
    dark->checkAllLevers();
    // Both levers are already pulled, so this call meets the same condition again. explotedStatue
    // is set by then, and there is still one report and one fanfare.
    dark->checkAllLevers();
    EXPECT_TRUE(dark->explotedStatue);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // The hero is held under this key while the sequence runs and must be free again when the
    // reward shows, or he could not move on.
    EXPECT_TRUE(rig->Holds(std::string(DarkPuzzleController::HeroKey)));
    world.StepSeconds(0.6f);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_TRUE(keyItem->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_FALSE(rig->Holds(std::string(DarkPuzzleController::HeroKey)));
}

TEST_F(DarkPuzzleControllerTest, ASolvedRoomWithItsRewardCagedPlaysTheFanfareAgainButChangesNothing) {
    // Solved, with the reward not yet collected: the key item and the lowered cage are there as
    // soon as the room has started.
    Build({TowerRig::Record(Room, "OwlQuest", 1, 0, 0)});
    EXPECT_TRUE(keyItem->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsCageDown());
    for (LeverController* lever : levers)
        lever->ActivateLever();
    dark->checkAllLevers();
    world.StepSeconds(0.6f);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_TRUE(rig->AnalyticsSent().empty());
    EXPECT_TRUE(cage->cage->IsCageDown());
}

TEST_F(DarkPuzzleControllerTest, TheLightAndTheFairiesGoWithTheRoomInsteadOfStayingOnZad) {
    Build();
    // The light has to be under the hero before the room is destroyed; otherwise the last check
    // would pass without testing anything. The assertion below makes sure of it.
    world.StepSeconds(0.6f);
    engine::Object* lightObject = &light->GetObject();
    ASSERT_EQ(lightObject->transform.Parent(), &rig->hero->GetTransform());
    // As children of the hero, the light and the fairies would outlive the room object, so the
    // room has to remove them itself. A child count of 0 covers both.
    engine::Destroy(dark->GetObject());
    world.StepFrames(2);
    EXPECT_EQ(rig->hero->GetTransform().ChildCount(), 0);
}

} // namespace
