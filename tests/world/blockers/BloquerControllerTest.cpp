/*
 * Follows the three kinds of BloquerController, Breakable, Song and Constructable, from first
 * start through their scenes to a reload or an unload in the middle. A blocker finds its save
 * record by id when it starts and puts up its standing or its finished form. The hero's entry, a
 * song or a bridge signal from the hub then starts a timed scene that holds the hero, marks the
 * record and swaps the objects. The tests step the clock through these scenes and look at what is
 * shown, held and saved at chosen moments.
 */
#include "world/blockers/BloquerController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/world/blockers/BlockerRig.h"
#include <gtest/gtest.h>

namespace {

// The bag and the blockers' lists are filled from these same instances, so a tool matches by id
// and by pointer alike.
const std::shared_ptr<ItemData> AxeItem = BlockerRig::Item(110);
const std::shared_ptr<ItemData> PickaxeItem = BlockerRig::Item(BloquerController::PickaxeId);
const std::shared_ptr<ItemData> StrongPickaxeItem = BlockerRig::Item(BloquerController::StrongPickaxeId);

// Seconds from a scene's trigger to the point where the hero must be free again. Tests subtract
// what they have already stepped and keep a small surplus: 2.2 + (6.0 - 2.0) ends the smash check
// 0.2 s late.
constexpr float StatueSeconds = 10.6f;
constexpr float SmashSeconds = 6.0f;
constexpr float BuildSeconds = 17.0f;

class BloquerControllerTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    BlockerRig rig{world};
    PlayerController& hero = *rig.hero;
    std::shared_ptr<engine::Sprite> hintBuild = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> smashed = std::make_shared<engine::Sprite>();

    BloquerControllerTest() {
        world.runtime.RegisterTemplate(
            "Rock", [](engine::Object& root) { root.AddComponent<engine::SpriteRenderer>(); });
        // The animator sits on a child, so a filled animStatue shows that the blocker searched
        // below the statue's root.
        world.runtime.RegisterTemplate("Statue", [](engine::Object& root) {
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
            root.CreateChild("Body").AddComponent<engine::Animator>().controller = controller;
        });
        world.runtime.RegisterTemplate("Villager", [](engine::Object& root) {
            root.AddComponent<Movement>();
            root.AddComponent<NPCController>();
        });
        // These three need no parts: the tests count the first two by name and do not look at the
        // smoke.
        world.runtime.RegisterTemplate("Broken", [](engine::Object&) {});
        world.runtime.RegisterTemplate("Built", [](engine::Object&) {});
        world.runtime.RegisterTemplate("Smoke", [](engine::Object&) {});
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Fills in the fields of all three kinds whatever the type, so the type alone decides which of
    // them the blocker uses.
    BloquerController& Make(const std::string& id, Enums::TypeOfBloquer type, float x = 3.0f) {
        engine::Object& object = world.CreateObject(id);
        object.SetActive(false);
        object.transform.SetPosition({x, 0.0f, 0.0f});
        BloquerController& blocker = object.AddComponent<BloquerController>();
        blocker.blockerID = id;
        blocker.type = type;
        blocker.standartObject = "Rock";
        blocker.destroyedVisual = smashed;
        blocker.bloquerObject = "Statue";
        blocker.song = Enums::TypeOgSong::Rain;
        blocker.NPCToSave = "Villager";
        blocker.smokeTemplate = "Smoke";
        blocker.npcPositionSong = &object.CreateChild("FreedAt");
        engine::Object& walk = object.CreateChild("Path");
        blocker.path = &walk.AddComponent<WayPoint>();
        blocker.path->waypoints.emplace_back(&walk.CreateChild("Out"));
        engine::Object& camera = object.CreateChild("CloseUp");
        blocker.cameraHighlight = &camera.AddComponent<engine::VirtualCamera>();
        // Off from the beginning, so that finding it active during the statue's scene proves the
        // scene switched it on.
        camera.SetActive(false);
        blocker.brokenObject = "Broken";
        blocker.constructedObject = "Built";
        blocker.NPCToSpan = "Villager";
        blocker.hintContruct = hintBuild;
        blocker.npcPosition = &object.CreateChild("BuilderAt");
        blocker.completedQuestTitle = "Bridge quest";
        blocker.npcBridgeQuest = &object.CreateChild("QuestGiver");
        // The id, type and template names must be set by now, since the start uses them to find
        // the record and place the objects. neededObject is consulted when the hero enters, which
        // is why tests can fill it after Make.
        object.SetActive(true);
        world.StepFrames(1);
        return blocker;
    }
    // A scene reload: the blocker's object goes, a copy of it comes with the record in play.
    BloquerController& Reload(BloquerController& blocker) {
        // Copies, not references: the blocker they come from is destroyed before Make uses them.
        const std::string id = blocker.blockerID;
        const Enums::TypeOfBloquer type = blocker.type;
        world.runtime.Destroy(blocker.GetObject());
        world.StepFrames(1);
        return Make(id, type);
    }
    // Matches id and state together, so an expected 1 also catches a duplicate record.
    int Records(const std::string& id, int broken) const {
        int count = 0;
        for (const BloquersSaveData& record : SaveData::current().BloquerStatus)
            count += record.BlockerID == id && record.IsBroken == broken ? 1 : 0;
        return count;
    }
    static int ChildrenNamed(const BloquerController& blocker, const std::string& name) {
        int count = 0;
        // A destroyed object may stay in the hierarchy until its removal is carried out, so
        // children queued for destruction are left out of the count.
        for (engine::Transform* child : blocker.GetTransform().Children())
            count += child->GetObject().name == name && !child->GetObject().IsDestroyQueued() ? 1 : 0;
        return count;
    }
};

TEST_F(BloquerControllerTest, FirstStartAppendsOneStandingRecordAndBuildsTheKind) {
    BloquerController& rock = Make("rock", Enums::TypeOfBloquer::Breakable);
    BloquerController& statue = Make("statue", Enums::TypeOfBloquer::Song);
    BloquerController& passage = Make("passage", Enums::TypeOfBloquer::Constructable);
    EXPECT_EQ(Records("rock", 0), 1);
    EXPECT_EQ(ChildrenNamed(rock, "Rock(Clone)"), 1);
    EXPECT_EQ(ChildrenNamed(statue, "Statue(Clone)"), 1);
    EXPECT_TRUE(statue.animStatue);
    EXPECT_EQ(ChildrenNamed(passage, "Broken(Clone)"), 1);
    Reload(rock);
    EXPECT_EQ(Records("rock", 0), 1) << "a known blocker appends no second record";
}

TEST_F(BloquerControllerTest, ObstacleFallsToTheFirstListedToolTheBagHolds) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ItemData>> needed;
        std::vector<std::shared_ptr<ItemData>> carried;
        const char* trigger;
        bool pickaxeOut;
    };
    const Case cases[] = {
        {"list order wins over bag order",
         {AxeItem, PickaxeItem},
         {PickaxeItem, AxeItem},
         "chopingTriggered",
         false},
        {"pickaxe", {AxeItem, PickaxeItem}, {PickaxeItem}, "StartPickaxing", true},
        {"strong pickaxe", {StrongPickaxeItem}, {StrongPickaxeItem}, "StartPickaxing", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.rig.bag->ClearIventory();
        for (const auto& item : c.carried)
            rig.Carry(item);
        // A new id for each case: under a shared one, the record broken by the first case would
        // make the next rock start as already destroyed.
        const std::string id = "rock" + std::to_string(n++);
        BloquerController& rock = Make(id, Enums::TypeOfBloquer::Breakable);
        rock.neededObject = c.needed;
        // This reference turns false once the obstacle is destroyed, so the test can go on asking
        // about it to the end of the scene.
        engine::Ref<engine::Object> obstacle = rock.instansiateBloquer;
        rock.OnPlayerEntered();
        world.StepFrames(1);
        EXPECT_EQ(Records(id, 1), 1) << "the record is set before the scene plays";
        EXPECT_TRUE(hero.IsHeld(BloquerController::HeroKey));
        EXPECT_TRUE(rig.TriggerSet(c.trigger));
        // The two tools exclude each other. In the first case the bag holds both, yet only the axe
        // comes out, because neededObject names it first.
        EXPECT_EQ(static_cast<bool>(rig.pickaxe->pickaxeObject), c.pickaxeOut);
        EXPECT_EQ(static_cast<bool>(rig.axe->AxeObject), !c.pickaxeOut);
        // About 2.2 s in, the obstacle still exists but already wears the smashed sprite; its
        // removal is checked at the end.
        world.StepSeconds(2.2f);
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->GetComponent<engine::SpriteRenderer>()->sprite, smashed);
        world.StepSeconds(SmashSeconds - 2.0f);
        EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
        EXPECT_FALSE(obstacle) << "the obstacle is gone";
        EXPECT_FALSE(rig.pickaxe->pickaxeObject);
        EXPECT_FALSE(rig.axe->AxeObject) << "the tool is put away";
        // The cover gets a further 1.1 s to fade, as the hero's release does not mean the screen
        // is clear yet.
        world.StepSeconds(1.1f);
        EXPECT_TRUE(rig.Uncovered());

        BloquerController& again = Reload(rock);
        EXPECT_TRUE(again.bloquerDestroyed);
        EXPECT_EQ(ChildrenNamed(again, "Rock(Clone)"), 0) << "a broken obstacle leaves nothing after a load";
        world.runtime.Destroy(again.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(BloquerControllerTest, ObstacleWithoutItsToolShowsTheFirstToolAndLeavingHidesIt) {
    // An unrelated item, so the refusal comes from the search for a tool and not from an empty
    // bag.
    rig.Carry(BlockerRig::Item(5000));
    BloquerController& rock = Make("rock", Enums::TypeOfBloquer::Breakable);
    rock.neededObject = {PickaxeItem, AxeItem};
    rock.OnPlayerEntered();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rock.IsSequenceRunning());
    EXPECT_TRUE(rig.rig.hint->ActiveSelf());
    // The pickaxe leads the list here, while the axe led it in the test above: the hint follows
    // the list's order, not a fixed tool.
    EXPECT_EQ(rock.hintSprite, PickaxeItem->sprite);
    EXPECT_EQ(Records("rock", 1), 0);
    rock.OnPlayerExit();
    EXPECT_FALSE(rig.rig.hint->ActiveSelf());
}

TEST_F(BloquerControllerTest, StatueBreaksOnceOnItsSongInsideItsArea) {
    BloquerController& statue = Make("statue", Enums::TypeOfBloquer::Song);
    engine::Animator* body = statue.animStatue.Get();
    // Three tries with one condition changed at a time: the right song outside the area, a wrong
    // song inside it, then the right song inside. The last alone starts the scene.
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(statue.IsSequenceRunning()) << "played away from the statue";
    statue.OnPlayerEntered();
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Fog);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(statue.IsSequenceRunning()) << "another song";
    EXPECT_EQ(Records("statue", 1), 0);

    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    world.StepFrames(1);
    EXPECT_EQ(Records("statue", 1), 1);
    EXPECT_TRUE(hero.IsHeld(BloquerController::HeroKey));
    // The checkpoints add up from the song: the close-up shakes at about 2.15 s, the statue bursts
    // by 3.15 s, and by 4.35 s the shaking has stopped and the villager walks.
    world.StepSeconds(2.1f);
    EXPECT_TRUE(statue.cameraHighlight->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(statue.cameraHighlight->amplitudeGain, BloquerController::StatueShake);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(body->IsTriggerSet("Explote"));
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(statue.cameraHighlight->amplitudeGain, 0.0f);
    ASSERT_TRUE(statue.path->target) << "the freed villager walks the path";
    world.StepSeconds(StatueSeconds - 4.2f);
    EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
    EXPECT_FALSE(statue.path->target);
    EXPECT_FALSE(statue.instansiateBloquer);
    EXPECT_FALSE(statue.cameraHighlight->GetObject().ActiveSelf());

    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    world.StepFrames(1);
    EXPECT_FALSE(statue.IsSequenceRunning()) << "a broken statue does not break again";
    BloquerController& again = Reload(statue);
    // The new blocker has not seen the hero come in, so he enters again; without this, the silence
    // would show merely that he is away.
    again.OnPlayerEntered();
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    world.StepFrames(1);
    EXPECT_FALSE(again.IsSequenceRunning());
    EXPECT_EQ(ChildrenNamed(again, "Statue(Clone)"), 0);
}

TEST_F(BloquerControllerTest, PassageIsBuiltOnlyOnceItsShopQuestIsDone) {
    BloquerController& passage = Make("passage", Enums::TypeOfBloquer::Constructable);
    // The passage finds this entry by its title, which equals the completedQuestTitle set in Make;
    // 0 means the quest is still open.
    SaveData::current().ShopQuests.push_back({"Bridge quest", 0});
    passage.OnPlayerEntered();
    world.StepFrames(1);
    EXPECT_FALSE(passage.IsSequenceRunning());
    EXPECT_EQ(passage.hintSprite, hintBuild);
    EXPECT_TRUE(rig.rig.hint->ActiveSelf());
    passage.OnPlayerExit();

    SaveData::current().ShopQuests.back().isItDone = 1;
    // The quest is looked at on entry, so the hero has to leave and come in again for the change
    // to count.
    passage.OnPlayerEntered();
    // Brackets the moment of saving: at 1.9 s the record is still unbroken, at 2.2 s it is set.
    // The other two kinds have theirs set by the first frame of the scene.
    world.StepSeconds(1.9f);
    EXPECT_EQ(Records("passage", 1), 0) << "the record is set once the screen is covered";
    world.StepSeconds(0.3f);
    EXPECT_EQ(Records("passage", 1), 1);
    EXPECT_TRUE(hero.IsHeld(BloquerController::HeroKey));
    // Holding the hero and switching off his controller are separate states, and the end of the
    // scene has to undo both.
    EXPECT_FALSE(hero.Enabled()) << "the hero's controller is off while the villager builds";
    const engine::Vector3 at = hero.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x,
                    passage.npcPosition->transform.Position().x + BloquerController::HeroOffsetFromBuilder);
    world.StepSeconds(BuildSeconds - 2.0f);
    EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
    EXPECT_TRUE(hero.Enabled());
    EXPECT_EQ(ChildrenNamed(passage, "Built(Clone)"), 1);
    EXPECT_EQ(ChildrenNamed(passage, "Broken(Clone)"), 0);

    BloquerController& again = Reload(passage);
    EXPECT_EQ(ChildrenNamed(again, "Built(Clone)"), 1);
    // The quest giver is given four frames to disappear, whereas the built form is expected right
    // after the start.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(again.npcBridgeQuest->ActiveSelf()) << "the quest giver is hidden once built";
}

TEST_F(BloquerControllerTest, BridgeStoryStepOrCraftedBridgeStartsTheConstruction) {
    // Set before Make, because the passage answers this flag while it starts, with no entry and no
    // quest.
    rig.hub->isBuildingBridgeActive = true;
    BloquerController& arrived = Make("arrived", Enums::TypeOfBloquer::Constructable);
    EXPECT_TRUE(arrived.IsSequenceRunning()) << "the scene starts at load";
    EXPECT_EQ(ChildrenNamed(arrived, "Broken(Clone)"), 0);
    EXPECT_FALSE(rig.hub->isBuildingBridgeActive) << "the story step is answered once";
    // The first scene runs out before the second passage is made, since both would work on the
    // same hero and the same cover.
    world.StepSeconds(BuildSeconds + 0.5f);

    BloquerController& crafted = Make("crafted", Enums::TypeOfBloquer::Constructable);
    EXPECT_FALSE(crafted.IsSequenceRunning());
    rig.hub->buildForestBridge.Invoke();
    EXPECT_TRUE(crafted.IsSequenceRunning());
    world.StepSeconds(BuildSeconds + 0.5f);
    EXPECT_EQ(Records("crafted", 1), 1);
    EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
}

TEST_F(BloquerControllerTest, FreedCompanionIsRecordedOnceAndTheSceneEventInheritsTheCover) {
    SaveData::current().CompanionSaveData.push_back({4, 1, 1}); // already unlocked: a new record follows
    rig.Carry(AxeItem);
    BloquerController& rock = Make("rock", Enums::TypeOfBloquer::Breakable);
    rock.neededObject = {AxeItem};
    rock.unlockCompanion = true;
    rock.companionID = 4;
    engine::Object& trapped = world.CreateObject("Trapped");
    rock.companionTrappedObj = &trapped;
    int freed = 0;
    rock.eventWhenCompanionUnlocked.AddListener([&] { ++freed; });
    rock.OnPlayerEntered();
    world.StepSeconds(SmashSeconds + 0.2f);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(trapped.ActiveSelf());
    EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
    // The old record plus exactly one new one. The companion is added as unlocked but not yet
    // following.
    ASSERT_EQ(SaveData::current().CompanionSaveData.size(), 2u);
    EXPECT_EQ(SaveData::current().CompanionSaveData.back().unlocked, 1);
    EXPECT_EQ(SaveData::current().CompanionSaveData.back().isFollowing, 0);
    // The hero is free while the screen stays dark, unlike after an ordinary smash, where the
    // blocker lifts the cover itself.
    EXPECT_TRUE(rig.Covered()) << "the companion's scene takes over a covered screen";
    world.runtime.Destroy(rock.GetObject());
    world.StepFrames(1);
    EXPECT_TRUE(rig.Covered()) << "handed over, not ours to uncover";
}

TEST_F(BloquerControllerTest, UnloadMidSceneGivesEverythingBack) {
    struct Case {
        const char* name;
        Enums::TypeOfBloquer type;
        // Each cut falls into another phase: 1.0 s is before the statue's close-up is checked, 3.0
        // s lies between the smashed sprite and the obstacle's removal, and 5.0 s is after the
        // passage's record was set and long before it is built.
        float cutAfter;
    };
    const Case cases[] = {
        {"statue while the screen is covered", Enums::TypeOfBloquer::Song, 1.0f},
        {"obstacle", Enums::TypeOfBloquer::Breakable, 3.0f},
        {"passage", Enums::TypeOfBloquer::Constructable, 5.0f},
    };
    SaveData::current().ShopQuests.push_back({"Bridge quest", 1});
    rig.Carry(AxeItem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BloquerController& blocker = Make(c.name, c.type);
        blocker.neededObject = {AxeItem};
        blocker.OnPlayerEntered();
        // Entry alone starts the other two kinds; the statue also needs its song.
        if (c.type == Enums::TypeOfBloquer::Song) rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
        world.StepSeconds(c.cutAfter);
        ASSERT_TRUE(blocker.IsSequenceRunning());
        EXPECT_TRUE(hero.IsHeld(BloquerController::HeroKey));
        world.runtime.Destroy(blocker.GetObject());
        // The hold, the switched-off controller and the tool must be given back by the unload
        // itself, as no scene is left to do it. The 1.2 s let the cover fade.
        world.StepSeconds(1.2f);
        EXPECT_FALSE(hero.IsHeld(BloquerController::HeroKey));
        EXPECT_TRUE(hero.Enabled());
        EXPECT_TRUE(rig.Uncovered());
        EXPECT_FALSE(rig.axe->AxeObject);
        EXPECT_EQ(Records(c.name, 1), 1) << "the record set before the scene stays";
    }
}

} // namespace
