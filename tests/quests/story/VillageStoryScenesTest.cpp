/*
 * Runs small village story components in a test world with a hub and a hero, and checks what each
 * leaves in the save, on the hub's flags and on the scene's objects. Where the activation itself
 * is tested, the component sits on an inactive object, gets its fields and only then is switched
 * on, so that its first activation finds them filled. The save is reached through
 * SaveData::current(): tests set it before a component starts, or read it once the component has
 * acted.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "quests/story/MolesDiscoveredEvent.h"
#include "quests/story/NPCActionsAfterReward.h"
#include "quests/story/PlatypusDiscovered.h"
#include "quests/story/StoryMarkerRecords.h"
#include "quests/story/VillageFountainReward.h"
#include "quests/story/ZadHouseOwlCinematic.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class VillageStoryScenesTest : public ::testing::Test {
protected:
    // The rig is built from the world, so the world must be declared first; members are destroyed
    // in reverse order, and the rig goes before the world it uses.
    TestWorld world;
    HubRig rig{world};

    // Counts the records instead of looking for one, so a mark written twice shows as 2 and does
    // not pass as found.
    int Marks(int id) const {
        int count = 0;
        for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
            if (record.ID == id) ++count;
        return count;
    }

    struct Fountain {
        VillageFountainReward* reward = nullptr;
        engine::Object* top = nullptr;
        engine::Object* floor = nullptr;
    };
    // Returns the fountain still inactive, with all its fields set. The caller switches on the
    // reward's object, and that activation is what the test looks at. The pointers in the result
    // own nothing; the objects belong to the world.
    Fountain MakeFountain() {
        engine::Object& root = world.CreateObject("Fountain");
        root.SetActive(false);
        Fountain parts;
        parts.top = &root.CreateChild("OnTop");
        parts.floor = &root.CreateChild("OnFloor");
        parts.reward = &root.AddComponent<VillageFountainReward>();
        parts.reward->onTopObject = engine::Ref<TweenUtilities>(&parts.top->AddComponent<TweenUtilities>());
        parts.reward->onFloorObject = engine::Ref<engine::Object>(parts.floor);
        parts.reward->tweenTimeToWait = 1.0f;
        return parts;
    }
};

TEST_F(VillageStoryScenesTest, TheFountainRewardPlaysOncePerSave) {
    Fountain first = MakeFountain();
    first.reward->GetObject().SetActive(true);
    EXPECT_TRUE(first.top->ActiveSelf()) << "the reward pops up on the fountain";
    EXPECT_FALSE(first.floor->ActiveSelf());
    // The save is marked as soon as the reward shows, a full second before it lands.
    EXPECT_EQ(SaveData::current().fountainRewardCalled, 1);
    world.StepSeconds(0.9f);
    EXPECT_TRUE(first.top->ActiveSelf());
    // 0.9 s and then 0.2 s make 1.1 s, so the two checks stand on either side of the 1 s set in
    // tweenTimeToWait.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(first.top->ActiveSelf()) << "and lands on the floor when its tween is done";
    EXPECT_TRUE(first.floor->ActiveSelf());
    // Every later showing (the same object again, or the scene built anew) has it on the floor at once.
    first.reward->GetObject().SetActive(false);
    // The first fountain could remember its own showing, but the second is a new component and can
    // learn of it only from the save. No time is stepped before the checks, so the floor object
    // has to appear within the activation.
    first.reward->GetObject().SetActive(true);
    Fountain again = MakeFountain();
    again.reward->GetObject().SetActive(true);
    for (const Fountain* shown : {&first, &again}) {
        EXPECT_FALSE(shown->top->ActiveSelf());
        EXPECT_TRUE(shown->floor->ActiveSelf());
    }
}

TEST_F(VillageStoryScenesTest, TheMolesAreMarkedOnceWhateverTheRewardsSay) {
    engine::Object& object = world.CreateObject("Moles");
    MolesDiscoveredEvent& moles = object.AddComponent<MolesDiscoveredEvent>();
    int shown = 0;
    moles.MolesMarked.AddListener([&] { ++shown; });
    // The component subscribes when it starts, so an action raised before this frame would go
    // unheard.
    world.StepFrames(1);
    EXPECT_TRUE(moles.suscribedToEvent);
    NPCActionsAfterReward::InvokeNPCAction(NPCActionsAfterReward::ActionToActivate::MolesDiscovered);
    // The second call comes with no frame between, so the listener has to let go during the first
    // one for both counts to stay at 1.
    NPCActionsAfterReward::InvokeNPCAction(NPCActionsAfterReward::ActionToActivate::MolesDiscovered);
    EXPECT_EQ(Marks(StoryMarkerRecords::MolesDiscovered), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(moles.suscribedToEvent);
    // A scene loaded with the mark saved does not listen at all.
    engine::Object& later = world.CreateObject("MolesLater");
    // This one starts with the record written by the first half of the test, so the order of the
    // two halves matters.
    MolesDiscoveredEvent& known = later.AddComponent<MolesDiscoveredEvent>();
    world.StepFrames(1);
    EXPECT_FALSE(known.suscribedToEvent);
    NPCActionsAfterReward::InvokeNPCAction(NPCActionsAfterReward::ActionToActivate::MolesDiscovered);
    EXPECT_EQ(Marks(StoryMarkerRecords::MolesDiscovered), 1);
}

TEST_F(VillageStoryScenesTest, ADestroyedMolesListenerIsNeverCalled) {
    engine::Object& object = world.CreateObject("Moles");
    object.AddComponent<MolesDiscoveredEvent>();
    world.StepFrames(1);
    engine::Destroy(object);
    // The frame lets the destruction be carried out before the action is raised. The events are
    // static and outlive the object, so a subscription left behind would still be called.
    world.StepFrames(1);
    NPCActionsAfterReward::InvokeNPCAction(NPCActionsAfterReward::ActionToActivate::MolesDiscovered);
    EXPECT_EQ(Marks(StoryMarkerRecords::MolesDiscovered), 0);
}

TEST_F(VillageStoryScenesTest, SceneActionsOutsideTheListAreIgnored) {
    int moles = 0;
    int pedestal = 0;
    // Both subscriptions are kept in named locals until the test ends, and the counters they
    // capture are declared before them and so outlive them.
    engine::Subscription a = NPCActionsAfterReward::OnMolesDiscovered.Subscribe([&] { ++moles; });
    engine::Subscription b = NPCActionsAfterReward::OnHanzoActivatePedestal.Subscribe([&] { ++pedestal; });
    NPCActionsAfterReward::InvokeNPCAction(static_cast<NPCActionsAfterReward::ActionToActivate>(7));
    NPCActionsAfterReward::InvokeNPCAction(static_cast<NPCActionsAfterReward::ActionToActivate>(-1));
    EXPECT_EQ(moles + pedestal, 0);
    NPCActionsAfterReward::InvokeNPCAction(NPCActionsAfterReward::ActionToActivate::HanzoActivatePedestal);
    EXPECT_EQ(pedestal, 1);
    EXPECT_EQ(moles, 0);
}

TEST_F(VillageStoryScenesTest, ZadIsPlacedOnlyForTheOwlAndTheCoyoteWhenTheirFlagIsUp) {
    using Type = Enums::TypeOfTowerCutscene;
    // One run: the scene's type, the two hub flags before it, whether the hero is moved, and the
    // flags expected afterwards. In the first row the owl's flag is up for an owl scene, so he is
    // placed and the flag is used up; in the second only the coyote's flag is up, so he stays and
    // that flag is left alone.
    struct Case {
        Type type;
        bool owlFlag;
        bool coyoteFlag;
        bool placed;
        bool owlAfter;
        bool coyoteAfter;
    };
    const Case cases[] = {
        {Type::Owl, true, false, true, false, false},
        {Type::Owl, false, true, false, false, true},
        {Type::CraftyCoyote, false, true, true, false, false},
        {Type::CraftyCoyote, false, false, false, false, false},
        {Type::Beaver, true, true, false, true, true},
        {Type::ZadDadEnterVillage, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Brings him back from finalPosition, where an earlier row may have left him; otherwise a
        // row that must not move him would look as if it had.
        rig.hero->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
        rig.hub->showOwlCutscene = c.owlFlag;
        rig.hub->showCraftyCutsene = c.coyoteFlag;
        engine::Object& object = world.CreateObject("HouseScene");
        object.SetActive(false);
        ZadHouseOwlCinematic& scene = object.AddComponent<ZadHouseOwlCinematic>();
        scene.gameData = rig.data;
        scene.CutsceneType = c.type;
        scene.finalPosition = {-3.0f, 2.0f, 0.0f};
        object.SetActive(true);
        world.StepFrames(1);
        const engine::Vector3 at = rig.hero->GetTransform().Position();
        EXPECT_EQ(at.x == -3.0f && at.y == 2.0f, c.placed);
        EXPECT_EQ(rig.hub->showOwlCutscene, c.owlAfter);
        EXPECT_EQ(rig.hub->showCraftyCutsene, c.coyoteAfter);
        // Removes this row's scene before the next row raises the flags again, so that only one
        // scene can use them up.
        engine::Destroy(object);
        world.StepFrames(1);
    }
}

TEST_F(VillageStoryScenesTest, ThePlatypusSwitchFollowsTheSave) {
    for (int discovered : {0, 1}) {
        SCOPED_TRACE(discovered);
        SaveData::current().platypusDiscovered = discovered;
        engine::Object& root = world.CreateObject("Switch");
        root.SetActive(false);
        engine::Object& after = root.CreateChild("After");
        engine::Object& before = root.CreateChild("Before");
        PlatypusDiscovered& change = root.AddComponent<PlatypusDiscovered>();
        change.objectsToEnable = {engine::Ref<engine::Object>(&after)};
        change.objectsToDisable = {engine::Ref<engine::Object>(&before)};
        root.SetActive(true);
        world.StepFrames(1);
        EXPECT_EQ(after.ActiveSelf(), discovered == 1);
        EXPECT_EQ(before.ActiveSelf(), discovered == 0);
        engine::Destroy(root);
        world.StepFrames(1);
    }
}

} // namespace
