/*
 * Drives a companion through the frames of a small test world and checks when it is shown, walks,
 * jumps to the hero's side or stays put. The save is filled before the rig builds the follower,
 * because the result of reading it is already visible when Build returns. Tests then move the hero
 * or load a scene, step the world and read the follower's fields, its puppets and the walking
 * flag. The save and the follower's instance are shared state, so the cases of a table get a rig
 * of their own.
 */
#include "npc/companion/NPCFollower.h"
#include "tests/npc/companion/FollowerRig.h"
#include <gtest/gtest.h>

namespace {

TEST(NPCFollowerTest, TheFirstCompanionClaimsTheHubSlotAndSurvivesSceneLoads) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    EXPECT_EQ(rig.hub.NPCFollowerObject.Get(), &follower.GetObject());
    EXPECT_TRUE(follower.GetObject().IsPersistent());

    engine::Object& copy = rig.world.CreateObject("NPCFollower (copy)");
    copy.AddComponent<NPCFollower>();
    // The frame gives the copy time to wake up before the instance and the hub's slot are
    // compared; both must still name the first follower.
    rig.world.StepFrames(1);
    EXPECT_EQ(NPCFollower::Instance(), &follower);
    EXPECT_EQ(rig.hub.NPCFollowerObject.Get(), &follower.GetObject());

    rig.LoadScene("001_Village");
    EXPECT_EQ(NPCFollower::Instance(), &follower);
}

TEST(NPCFollowerTest, TheSaveDecidesWhoIsOutAndWhichPuppetShows) {
    struct Case {
        const char* name;
        int following;       // isCompanionFollowingPlayer
        int active;          // currentActiveCompanionID
        int recordFollowing; // isFollowing of that companion's record
        bool objectOn;
        int puppet; // the one shown, -1: the puppets stay as built
    };
    const Case cases[] = {
        {"out and following", 1, 2, 1, true, 2},
        {"nobody out", 0, 2, 1, false, -1},
        {"out but its record says it stays", 1, 1, 0, false, 1},
        {"an id without a puppet", 1, 7, 1, false, -1},
        {"a negative id", 1, -3, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowerRig rig;
        SaveData& save = SaveData::current();
        // Ids 7 and -3 get a record although no puppet has such an index, so these cases turn on
        // the puppet lookup and not on a missing record. With id 7 the save says that it is out
        // and following, yet the object must end up inactive.
        save.CompanionSaveData = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {7, 1, 0}, {-3, 1, 0}};
        // The case's value goes to the record of the active id alone; the others keep 0. In the
        // third case the save's two answers disagree: somebody is out, but record 1 says it stays.
        // The object is then off, while puppet 1 is selected all the same.
        for (CompanionSaveData& record : save.CompanionSaveData)
            if (record.id == c.active) record.isFollowing = c.recordFollowing;
        save.isCompanionFollowingPlayer = c.following;
        save.currentActiveCompanionID = c.active;
        NPCFollower& follower = rig.Build();
        EXPECT_EQ(follower.GetObject().ActiveSelf(), c.objectOn);
        EXPECT_EQ(follower.isActiveForQuest, c.objectOn);
        // A case with -1 has no puppet to compare, and the cast below would turn -1 into a huge
        // index.
        if (c.puppet >= 0) {
            EXPECT_EQ(follower.ID, c.puppet);
            EXPECT_EQ(follower.GetCurrentPuppet(),
                      follower.puppets[static_cast<std::size_t>(c.puppet)].Get());
            for (int id = 0; id < FollowerRig::PuppetCount; ++id)
                EXPECT_EQ(rig.PuppetShown(id), id == c.puppet);
        }
    }
}

TEST(NPCFollowerTest, ASaveWithoutTheNamedRecordOnlyRefreshesMayFollow) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    SaveData::current().CompanionSaveData.clear();
    // Set to false first, so that the check below can tell a refresh from an untouched field. With
    // the record list empty, CheckSaves leaves the chosen puppet alone and ID stays 1.
    follower.canFollow = false;
    follower.CheckSaves();
    EXPECT_TRUE(follower.canFollow);
    EXPECT_EQ(follower.ID, 1);
    EXPECT_TRUE(rig.PuppetShown(1));
}

// Distances from the hero with the hero standing or walking, and what the follower does.
TEST(NPCFollowerTest, DistanceRules) {
    struct Case {
        const char* name;
        float gap; // the follower this far right of the hero
        bool heroWalks;
        bool onMesh;
        bool walks; // the "walking" flag after one step
        bool jumps;
    };
    // The range is 3 beside a standing hero and 2 beside a walking one, so a gap of 2.5 starts a
    // walk in the second situation but not in the first. At 6 it walks; at 10.5 it jumps instead
    // and the walking flag stays off. Off the mesh it walks even at 1.0, well inside the range,
    // but 10.5 still means a jump.
    const Case cases[] = {
        {"2.5 while he stands", 2.5f, false, true, false, false},
        {"2.5 while he walks", 2.5f, true, true, true, false},
        {"1.5 while he walks", 1.5f, true, true, false, false},
        {"6 while he stands", 6.0f, false, true, true, false},
        {"10.5 while he stands", 10.5f, false, true, false, true},
        {"10.5 while he walks", 10.5f, true, true, false, true},
        {"off the mesh, in range", 1.0f, false, false, true, false},
        {"off the mesh, far", 10.5f, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowerRig rig(c.onMesh);
        FollowerRig::SaveOut(0);
        NPCFollower& follower = rig.Build({c.gap, 0.0f, 0.0f});
        rig.world.StepFrames(1);
        if (c.heroWalks) rig.mover->CurrentMovement({0.0f, 0.001f}); // he walks, but goes nowhere in a step
        // The frame before may already have moved the follower, by a jump in the 10.5 cases.
        // Putting it back makes the single step below start from the exact gap of the case.
        follower.GetTransform().SetPosition({c.gap, 0.0f, 0.0f});
        rig.world.Step(0.02f);
        EXPECT_EQ(rig.Walking(), c.walks);
        EXPECT_EQ(follower.isWalking, c.walks);
        EXPECT_FLOAT_EQ(follower.followRange, c.heroWalks ? 2.0f : 3.0f);
        const engine::Vector3 at = follower.GetTransform().Position();
        if (c.jumps) {
            EXPECT_NEAR(at.x, 1.0f, 0.05f); // beside him, to the right he faces
            EXPECT_NEAR(at.y, 1.0f, 0.05f);
        } else {
            // One walking step may bring it closer, but by less than 0.2; a jump from 6 to 1 would
            // be caught here.
            EXPECT_GT(at.x, c.gap - 0.2f);
        }
    }
}

TEST(NPCFollowerTest, AJumpLandsOnTheSideTheHeroFaces) {
    for (Movement::Direction facing : {Movement::Direction::Left, Movement::Direction::Right}) {
        FollowerRig rig;
        FollowerRig::SaveOut(0);
        rig.hero->GetTransform().SetPosition({5.0f, 2.0f, 0.0f});
        rig.mover->ExternalChangeDirection(facing);
        // The follower starts 15 to the left of the hero and 12 below him, about 19 away, which is
        // far enough for a jump. It lands one unit to the side he faces and one unit up: from (5,
        // 2) that gives x 4 or 6 and y 3.
        NPCFollower& follower = rig.Build({-10.0f, -10.0f, 0.0f});
        rig.world.Step(0.02f);
        const engine::Vector3 at = follower.GetTransform().Position();
        EXPECT_NEAR(at.x, facing == Movement::Direction::Left ? 4.0f : 6.0f, 0.05f);
        EXPECT_NEAR(at.y, 3.0f, 0.05f);
    }
}

TEST(NPCFollowerTest, ItWalksAfterTheHeroAndStopsNearHim) {
    FollowerRig rig;
    FollowerRig::SaveOut(0);
    NPCFollower& follower = rig.Build({0.0f, 0.0f, 0.0f});
    // A gap of 8 is above the standing range of 3 but does not cause a jump, so the follower has
    // to cover about 5 units on foot.
    rig.hero->GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    rig.world.StepSeconds(0.2f);
    EXPECT_TRUE(follower.isWalking);
    EXPECT_GT(follower.GetTransform().Position().x, 0.3f);
    EXPECT_FLOAT_EQ(follower.GetTransform().EulerAngles().y, 0.0f); // faces right, towards him
    rig.world.StepSeconds(3.0f);
    EXPECT_FALSE(follower.isWalking);
    // It stops where the range begins and not at the hero, hence the upper limit just over 3. A
    // gap above 1 shows that it neither ran on to him nor jumped to his side.
    const float gap = 8.0f - follower.GetTransform().Position().x;
    EXPECT_LE(gap, 3.05f);
    EXPECT_GT(gap, 1.0f);
}

TEST(NPCFollowerTest, TogglingTwiceRestoresFollowingAndTheRecord) {
    FollowerRig rig;
    FollowerRig::SaveOut(2);
    NPCFollower& follower = rig.Build();
    // Telling it to stay goes beyond the field: the agent is switched off, and both the
    // companion's record and the general flag in the save drop to 0.
    follower.ToggleCanFollow();
    EXPECT_FALSE(follower.canFollow);
    EXPECT_FALSE(rig.agent->Enabled());
    EXPECT_EQ(SaveData::current().CompanionSaveData[2].isFollowing, 0);
    EXPECT_EQ(SaveData::current().isCompanionFollowingPlayer, 0);
    // Six units exceed the range of 3, so a companion that still followed would have left x 0
    // within this half second.
    rig.hero->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    rig.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower.GetTransform().Position().x, 0.0f); // it stays put

    follower.ToggleCanFollow();
    EXPECT_TRUE(follower.canFollow);
    EXPECT_TRUE(follower.isActive);
    EXPECT_TRUE(rig.agent->Enabled());
    EXPECT_EQ(SaveData::current().CompanionSaveData[2].isFollowing, 1);
    EXPECT_EQ(SaveData::current().isCompanionFollowingPlayer, 1);
}

TEST(NPCFollowerTest, ToldToStayItIsGoneAfterTheNextLoad) {
    FollowerRig rig;
    FollowerRig::SaveOut(2);
    NPCFollower& follower = rig.Build();
    // The toggle writes the decision into the save and the scene load acts on it. Here the whole
    // object goes inactive, unlike in the hiding scenes below, where the follower keeps running
    // and can show itself after a later load.
    follower.ToggleCanFollow();
    rig.LoadScene("001_Village");
    rig.world.StepSeconds(0.3f);
    EXPECT_FALSE(follower.GetObject().ActiveSelf());
}

TEST(NPCFollowerTest, ScenesShowOrHideTheCompanion) {
    struct Case {
        const char* scene;
        bool floor;
        bool shown;
    };
    // The tower exterior has a floor and hides the companion all the same, so a floor alone does
    // not decide; the scene that was loaded counts too.
    const Case cases[] = {
        {"001_Village", true, true},        {"000_Forest", true, true},
        {"000_Lake", true, true},           {"000_Stage", true, true},
        {"000_TowerExterior", true, false}, {"000_Village_ZadHouse", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        FollowerRig rig;
        FollowerRig::SaveOut(1);
        NPCFollower& follower = rig.Build();
        rig.LoadScene(c.scene, c.floor);
        rig.world.StepSeconds(0.5f);
        EXPECT_EQ(follower.objToDisable[0]->ActiveSelf(), c.shown);
        EXPECT_EQ(follower.activeWhenSceneChange, c.shown);
        EXPECT_EQ(follower.isActive, c.shown);
        // Hidden stays hidden until the next load, mesh or not.
        rig.world.StepSeconds(1.0f);
        EXPECT_EQ(follower.objToDisable[0]->ActiveSelf(), c.shown);
        // Hiding belongs to the scene and must not stick: a load of the forest brings the
        // companion back from either hiding place.
        if (!c.shown) {
            rig.LoadScene("000_Forest");
            rig.world.StepSeconds(0.5f);
            EXPECT_TRUE(follower.objToDisable[0]->ActiveSelf());
            EXPECT_TRUE(follower.isActive);
        }
    }
}

TEST(NPCFollowerTest, OnlyTheSecondOfTwoQuickLoadsCompletes) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    rig.LoadScene("000_TowerExterior");
    // After 0.06 s the first load has not finished its work on the companion, so the second one
    // arrives in between. The tower's hiding must not land on top of the forest's showing, and the
    // log line may appear once, not once for each load.
    rig.world.StepSeconds(0.06f);
    rig.LoadScene("000_Forest");
    rig.world.StepSeconds(0.5f);
    EXPECT_TRUE(follower.objToDisable[0]->ActiveSelf());
    EXPECT_TRUE(follower.isActive);
    EXPECT_EQ(rig.world.log.Count("isActiveForQuest: True"), 1);
}

TEST(NPCFollowerTest, AHiddenCompanionComesBackOnTheMeshOnlyWhereScenesAllowIt) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    rig.LoadScene("001_Village");
    rig.world.StepSeconds(0.5f);
    // A cutscene hid its objects; the mesh under it brings them back.
    follower.activeWhenSceneChange = false;
    follower.isActive = false;
    follower.objToDisable[0]->SetActive(false);
    // No scene load is involved: the village allows the companion, so the mesh is enough, even
    // with activeWhenSceneChange false. In the tower exterior, which has a floor as well, it has
    // to stay hidden.
    rig.world.StepFrames(2);
    EXPECT_TRUE(follower.objToDisable[0]->ActiveSelf());
    EXPECT_TRUE(follower.isActive);
}

TEST(NPCFollowerTest, StopAndRestartZonesFreezeItAndLetItGo) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    rig.hero->GetTransform().SetPosition({7.0f, 0.0f, 0.0f});
    rig.world.StepSeconds(0.2f);
    ASSERT_TRUE(rig.Walking());
    // The walking flag has to drop inside this call, since no frame is stepped before it is read.
    follower.DisableNPCFollower();
    EXPECT_FALSE(rig.Walking());
    // The hero is still out of range, as the walk after the restart shows, so the unchanged
    // position comes from the freeze and not from having arrived.
    const float x = follower.GetTransform().Position().x;
    rig.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower.GetTransform().Position().x, x);
    follower.EnableNPCFollower();
    rig.world.StepSeconds(0.5f);
    EXPECT_GT(follower.GetTransform().Position().x, x + 0.5f);
}

TEST(NPCFollowerTest, ActivateCompanionShowsItBesideTheHero) {
    FollowerRig rig;
    // With nobody out the object is inactive after Build, so ActivateCompanion itself has to
    // switch it on, choose the puppet and place it: from x 3 it lands at x 4.
    SaveData::current().isCompanionFollowingPlayer = 0;
    NPCFollower& follower = rig.Build();
    ASSERT_FALSE(follower.GetObject().ActiveSelf());
    FollowerRig::SaveOut(2);
    rig.hero->GetTransform().SetPosition({3.0f, 3.0f, 0.0f});
    follower.ActivateCompanion(2);
    EXPECT_TRUE(follower.GetObject().ActiveSelf());
    EXPECT_TRUE(rig.PuppetShown(2));
    EXPECT_FALSE(rig.PuppetShown(0));
    EXPECT_NEAR(follower.GetTransform().Position().x, 4.0f, 0.05f);

    follower.ActivateCompanion(9); // no such puppet: refused, nothing changes
    EXPECT_EQ(follower.ID, 2);
    EXPECT_TRUE(rig.PuppetShown(2));
}

} // namespace
