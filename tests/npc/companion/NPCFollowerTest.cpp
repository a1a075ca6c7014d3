#include "npc/companion/NPCFollower.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class NPCFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        SaveData::current().isCompanionFollowingPlayer = 1;
        SaveData::current().currentActiveCompanionID = 2;
        SaveData::current().CompanionSaveData = {{1, 1, 1}, {2, 1, 1}};
    }

    // A companion object with two puppets, built inactive and switched on like a scene does.
    NPCFollower& Build() {
        engine::Object& root = world.CreateObject("Companion");
        root.SetActive(false);
        engine::Object& badger = root.CreateChild("Badger");
        engine::Object& owl = root.CreateChild("Owl");
        owlAnimator = &owl.AddComponent<engine::Animator>();
        NPCFollower& follower = root.AddComponent<NPCFollower>();
        follower.puppets = {{1, engine::Ref<engine::Object>(&badger)},
                            {2, engine::Ref<engine::Object>(&owl)}};
        root.SetActive(true);
        return follower;
    }

    TestWorld world{0.02f};
    GameController& hub = world.Spawn<GameController>();
    engine::Animator* owlAnimator = nullptr;
};

TEST_F(NPCFollowerTest, TheFirstCompanionClaimsTheHubSlotAndSurvivesSceneLoads) {
    NPCFollower& follower = Build();
    EXPECT_EQ(hub.NPCFollowerObject.Get(), &follower.GetObject());
    EXPECT_EQ(NPCFollower::Instance(), &follower);
    EXPECT_TRUE(follower.GetObject().IsPersistent());

    engine::Object& copy = world.CreateObject("Companion (copy)");
    copy.AddComponent<NPCFollower>();
    world.StepFrames(1);
    EXPECT_EQ(hub.NPCFollowerObject.Get(), &follower.GetObject());
    EXPECT_EQ(NPCFollower::Instance(), &follower);
}

TEST_F(NPCFollowerTest, TheSaveDecidesWhoFollowsAndWhichPuppetShows) {
    NPCFollower& follower = Build();
    EXPECT_TRUE(follower.isFollowing);
    EXPECT_EQ(follower.currentCompanionID, 2);
    EXPECT_FALSE(follower.puppets[0].puppet->ActiveSelf());
    EXPECT_TRUE(follower.puppets[1].puppet->ActiveSelf());
    EXPECT_EQ(follower.GetCurrentPuppet(), owlAnimator);

    SaveData::current().currentActiveCompanionID = 1;
    SaveData::current().CompanionSaveData[0].isFollowing = 0;
    follower.GetObject().SetActive(false); // the slot loader's way to make it re-read the save
    follower.GetObject().SetActive(true);
    EXPECT_EQ(follower.currentCompanionID, 1);
    EXPECT_FALSE(follower.isFollowing);
    EXPECT_TRUE(follower.puppets[0].puppet->ActiveSelf());
    EXPECT_FALSE(follower.puppets[1].puppet->ActiveSelf());
    EXPECT_EQ(follower.GetCurrentPuppet(), nullptr); // the badger puppet has no animator
}

TEST_F(NPCFollowerTest, NoCompanionInTheSaveSwitchesItOff) {
    SaveData::current().isCompanionFollowingPlayer = 0;
    NPCFollower& follower = Build();
    EXPECT_FALSE(follower.GetObject().ActiveSelf());
    EXPECT_FALSE(follower.isFollowing);

    SaveData::current().isCompanionFollowingPlayer = 1;
    SaveData::current().currentActiveCompanionID = 9; // no record: only the may-follow flag
    follower.CheckSaves();
    EXPECT_TRUE(follower.isFollowing);
    EXPECT_FALSE(follower.GetObject().ActiveSelf());
}

TEST_F(NPCFollowerTest, ItWalksOnlyWhileOutOfRange) {
    PlayerController& hero = world.Spawn<PlayerController>();
    NPCFollower& follower = Build();
    follower.followRange = 1.0f;
    follower.walkSpeed = 5.0f;
    hero.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_TRUE(follower.isWalking);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(follower.isWalking);
    EXPECT_NEAR(follower.GetTransform().Position().x, 3.0f, 1e-3f);

    SaveData::current().CompanionSaveData[1].isFollowing = 0;
    follower.CheckSaves();
    hero.GetTransform().SetPosition({-6.0f, 0.0f, 0.0f});
    world.StepSeconds(0.5f);
    EXPECT_FALSE(follower.isWalking);
    EXPECT_NEAR(follower.GetTransform().Position().x, 3.0f, 1e-3f);
}

} // namespace
