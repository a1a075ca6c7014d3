#include "world/props/InteractuableTree.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "tests/support/HeroRig.h"
#include "tests/support/HourRig.h"
#include "world/props/FadeTreeFolliage.h"
#include "world/props/ShakeTreeEvent.h"
#include <gtest/gtest.h>

namespace {

constexpr const char* DropTemplate = "TreeDrop";

class InteractuableTreeTest : public ::testing::Test {
protected:
    TestWorld world;
    HourRig hours{world, 10};
    HeroRig rig{world};
    std::shared_ptr<ItemData> apple = std::make_shared<ItemData>();
    engine::Object* treeObject = nullptr;
    InteractuableTree* tree = nullptr;
    TweenUtilities* shake = nullptr;

    InteractuableTreeTest() {
        apple->id = 40;
        world.runtime.RegisterTemplate(DropTemplate, [item = apple](engine::Object& root) {
            root.AddComponent<ItemSource>().SetItem(item);
            TweenUtilities& fall = root.AddComponent<TweenUtilities>();
            fall.tweens.emplace_back();
            fall.tweens[0].tweenType = TweenType::Position;
        });
    }
    void TearDown() override { SaveData::current(nullptr); }

    // A tree at (5, 5) with two drop spots and a two-entry shake group; its start runs at the next frame.
    InteractuableTree& MakeTree(std::vector<float> chances, bool companion = false) {
        treeObject = &world.CreateObject("Tree");
        treeObject->SetActive(false);
        treeObject->transform.SetPosition({5.0f, 5.0f, 0.0f});
        shake = &treeObject->AddComponent<TweenUtilities>();
        shake->tweens.resize(2);
        shake->tweens[1].tweenType = TweenType::Rotation;
        tree = &treeObject->AddComponent<InteractuableTree>();
        tree->itemToSpawn = {DropTemplate};
        tree->percentageToSpawn = std::move(chances);
        tree->posToSpawnItems = {{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
        tree->tweens = {engine::Ref<TweenUtilities>(shake)};
        tree->unlockCompanion = companion;
        tree->companionID = 3;
        treeObject->SetActive(true);
        world.StepFrames(1);
        return *tree;
    }
    void HeroAt(float x) {
        rig.object->transform.SetPosition({x, 3.0f, 0.0f});
        tree->OnTriggerEnter2D(*rig.collider);
    }
    int Drops() const { return static_cast<int>(world.runtime.FindObjectsOfType<ItemSource>().size()); }
};

TEST(TreeRoulette, TheFirstRunningSumAtOrAboveTheDrawWinsElseNoDrop) {
    struct Case {
        std::vector<float> chances;
        float r;
        int index;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.3f, -1}, {{0.0f, 0.0f}, 1.0f, -1}, {{0.25f}, 0.25f, 0},
        {{0.25f}, 0.2501f, -1},   {{0.5f, 0.5f}, 1.0f, 1},  {{0.7f, 0.6f}, 1.0f, 1},
        {{1.0f, 0.2f}, 1.0f, 0},  {{0.6f, 0.6f}, 0.61f, 1}, {{}, 0.5f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InteractuableTree::PickCandidate(c.chances, c.r), c.index) << "r = " << c.r;
}

TEST_F(InteractuableTreeTest, ShakesFillTheFreeSpotsAndAPickedItemFreesItsSpot) {
    MakeTree({1.0f});
    HeroAt(4.0f);
    EXPECT_TRUE(rig.interaction->isNearTree);
    for (int i = 0; i < 3; ++i)
        tree->ShakeTree();
    EXPECT_EQ(hours.Played(InteractuableTree::ShakeSound), 3);
    EXPECT_EQ(hours.Played(InteractuableTree::FallSound), 2) << "the third shake finds both spots taken";
    ASSERT_EQ(Drops(), 2);
    ASSERT_TRUE(tree->itemsDropped[0] && tree->itemsDropped[1]);
    TweenUtilities* fall = tree->itemsDropped[0]->GetComponent<TweenUtilities>();
    EXPECT_FLOAT_EQ(fall->tweens[0].initialValue.y, 5.0f) << "one unit above the spot";
    EXPECT_FLOAT_EQ(fall->tweens[0].endValue.x, 4.0f);
    EXPECT_FLOAT_EQ(fall->tweens[0].endValue.y, 4.0f);

    tree->itemsDropped[0]->GetComponent<ItemSource>()->Collect(*rig.hero);
    EXPECT_FALSE(tree->itemsDropped[0]);
    tree->ShakeTree();
    EXPECT_TRUE(tree->itemsDropped[0]);
    EXPECT_EQ(hours.Played(InteractuableTree::FallSound), 3);
}

TEST_F(InteractuableTreeTest, NoChanceMeansNoDropAndAnOutOfRangeWinnerIsRefused) {
    MakeTree({0.0f});
    HeroAt(4.0f);
    engine::Random::Seed(5);
    tree->ShakeTree();
    EXPECT_TRUE(world.log.Contains("Sailio -1 entonces no hay item"));
    EXPECT_EQ(Drops(), 0);
    tree->percentageToSpawn = {0.0f, 1.0f}; // more chances than candidates
    tree->ShakeTree();
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "drew candidate 1"));
    EXPECT_EQ(Drops(), 0);
}

TEST_F(InteractuableTreeTest, TheHeroTurnsToTheTreeAndOnlyAHeroInTheAreaShakesIt) {
    MakeTree({0.0f});
    tree->ShakeTree();
    EXPECT_EQ(hours.Played(InteractuableTree::ShakeSound), 0) << "the hero is not in the area";
    HeroAt(6.0f);
    tree->ShakeTree();
    EXPECT_EQ(rig.movement->CurrentFacingHorizontal(), Enums::Direction::Left);
    HeroAt(5.0f);
    tree->ShakeTree();
    EXPECT_EQ(rig.movement->CurrentFacingHorizontal(), Enums::Direction::Right);
    tree->OnTriggerExit2D(*rig.collider);
    EXPECT_FALSE(rig.interaction->isNearTree);
    tree->canShake = false;
    HeroAt(5.0f);
    EXPECT_FALSE(rig.interaction->isNearTree);
    tree->ShakeTree();
    EXPECT_EQ(hours.Played(InteractuableTree::ShakeSound), 2);
}

TEST_F(InteractuableTreeTest, ACompanionTreeFreesItsCompanionOnceThenDropsLikeAnyTree) {
    MakeTree({1.0f}, true);
    int freed = 0;
    engine::Subscription seen = tree->eventWhenCompanionUnlocked.Subscribe([&] { ++freed; });
    HeroAt(4.0f);
    tree->ShakeTree();
    ASSERT_EQ(SaveData::current().CompanionSaveData.size(), 1u);
    const CompanionSaveData record = SaveData::current().CompanionSaveData[0];
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.unlocked, 1);
    EXPECT_EQ(record.isFollowing, 0);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Drops(), 0);
    EXPECT_EQ(shake->tweens[1].loops, 4);
    tree->ShakeTree();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(Drops(), 1);
    EXPECT_FALSE(tree->unlockCompanion);
}

TEST_F(InteractuableTreeTest, ALockedRecordIsUnlockedAndAFreedCompanionGreetsWithOneShakeAfterAReload) {
    SaveData::current().CompanionSaveData = {{3, 0, 1}};
    MakeTree({1.0f}, true);
    EXPECT_EQ(shake->tweens[1].loops, 4);
    HeroAt(4.0f);
    tree->ShakeTree();
    EXPECT_EQ(SaveData::current().CompanionSaveData.size(), 1u);
    EXPECT_EQ(SaveData::current().CompanionSaveData[0].unlocked, 1);
    EXPECT_EQ(SaveData::current().CompanionSaveData[0].isFollowing, 0);

    world.runtime.Destroy(*treeObject);
    world.StepFrames(1);
    MakeTree({1.0f}, true);
    EXPECT_EQ(shake->tweens[1].loops, 1);
    EXPECT_TRUE(tree->shakeRoutine.IsRunning());
}

TEST_F(InteractuableTreeTest, TheShakeHintIsCompletedByTheFirstDrop) {
    MakeTree({1.0f});
    auto berries = std::make_shared<ItemData>();
    berries->id = 12;
    rig.hero->currentSelectedItem = std::make_shared<InventoryItem>(berries, 1);
    HeroAt(4.0f);
    EXPECT_TRUE(tree->canShowTreeShakeTutorial);
    tree->ShakeTree();
    EXPECT_EQ(SaveData::current().tutorialShakeTreeShowed, 1);
    world.StepSeconds(1.2f); // the hint sequence ends quietly
    tree->OnTriggerExit2D(*rig.collider);
    HeroAt(4.0f);
    EXPECT_FALSE(tree->canShowTreeShakeTutorial);
}

TEST_F(InteractuableTreeTest, TheRelayRemembersTheTouchedTreeAndForgetsItOnLeaving) {
    MakeTree({1.0f});
    engine::Object& trunk = treeObject->CreateChild("Trunk");
    trunk.tag = "Tree";
    engine::BoxCollider2D& trunkCollider = trunk.AddComponent<engine::BoxCollider2D>();
    ShakeTreeEvent& relay = world.Spawn<ShakeTreeEvent>();
    relay.ShakeTree(); // nothing remembered: nothing happens
    relay.OnTriggerStay2D(*rig.collider);
    EXPECT_FALSE(relay.haveTreeReference) << "only colliders tagged Tree count";
    relay.OnTriggerStay2D(trunkCollider);
    EXPECT_TRUE(relay.haveTreeReference);
    EXPECT_TRUE(relay.tree == tree);
    relay.ShakeTree();
    EXPECT_TRUE(tree->shakeRoutine.IsRunning());
    EXPECT_EQ(hours.Played(InteractuableTree::ShakeSound), 0) << "a shake without sound or drop";
    relay.OnTriggerExit2D(*rig.collider);
    EXPECT_FALSE(relay.haveTreeReference);
    EXPECT_FALSE(relay.tree);
}

class FadeTreeFolliageTest : public ::testing::Test {
protected:
    TestWorld world;
    HeroRig rig{world};
    engine::Object& treeObject = world.CreateObject("FelledTree");
    FadeTreeFolliage& fade = treeObject.AddComponent<FadeTreeFolliage>();
    TweenUtilities& fall = treeObject.CreateChild("Fall").AddComponent<TweenUtilities>();
    engine::SpriteRenderer& trunk = treeObject.CreateChild("Trunk").AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer& trunkTop =
        treeObject.CreateChild("TrunkTop").AddComponent<engine::SpriteRenderer>();
    engine::ParticleSystem& leaves = treeObject.CreateChild("Leaves").AddComponent<engine::ParticleSystem>();
    std::vector<engine::SpriteRenderer*> foliage;

    void SetUp() override {
        treeObject.transform.SetPosition({3.0f, 0.0f, 0.0f});
        fall.tweens.resize(2);
        fade.utilities = engine::Ref<TweenUtilities>(&fall);
        fade.trunk = engine::Ref<engine::SpriteRenderer>(&trunk);
        fade.trunkTop = engine::Ref<engine::SpriteRenderer>(&trunkTop);
        fade.particles = {engine::Ref<engine::ParticleSystem>(&leaves)};
        for (int i = 0; i < 3; ++i) {
            foliage.push_back(&treeObject.CreateChild("Leaf").AddComponent<engine::SpriteRenderer>());
            fade.foliage.emplace_back(foliage.back());
        }
    }
    void TearDown() override { SaveData::current(nullptr); }
};

TEST_F(FadeTreeFolliageTest, TheTreeFallsAwayFromTheHero) {
    struct Case {
        float heroX;
        bool right;
        float endZ;
    };
    for (const Case& c : {Case{1.0f, true, 90.0f}, Case{3.0f, false, -90.0f}, Case{4.0f, false, -90.0f}}) {
        rig.object->transform.SetPosition({c.heroX, 0.0f, 0.0f});
        fade.CheckFallTreeDirection();
        EXPECT_EQ(fade.fallTreeRight, c.right) << c.heroX;
        for (const TweenSettings& entry : fall.tweens)
            EXPECT_FLOAT_EQ(entry.endValue.z, c.endZ);
    }
}

TEST_F(FadeTreeFolliageTest, ATrunkFadeOutAloneEndsAtIts167thStep) {
    fade.FadeOutTrunk();
    world.StepFrames(166);
    EXPECT_GT(trunk.color.a, 0.0f);
    EXPECT_LT(trunk.color.a, 0.01f);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(trunk.color.a, 0.0f);
}

TEST_F(FadeTreeFolliageTest, TheTrunkTopWaitsTwoSecondsBeforeFading) {
    fade.FadeOutTrunkUp();
    world.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(trunkTop.color.a, 1.0f);
    world.StepSeconds(0.2f);
    EXPECT_LT(trunkTop.color.a, 1.0f);
}

TEST_F(FadeTreeFolliageTest, FadingInSharesOneValueWithTheTrunkAndEndsOpaqueWithParticles) {
    fade.InstantFadeOutFoliage();
    fade.InstantFadeOutTrunk();
    EXPECT_FLOAT_EQ(foliage[0]->color.a, 0.0f);
    fall.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    fade.Fade(); // transparent foliage fades in
    EXPECT_FLOAT_EQ(fall.GetTransform().LocalEulerAngles().z, 0.0f) << "the tree stands upright again";
    // Alone the three leaves would need 112 frames; the trunk's fade speeds the shared value up.
    world.StepFrames(100);
    for (engine::SpriteRenderer* leaf : foliage)
        EXPECT_FLOAT_EQ(leaf->color.a, 1.0f);
    EXPECT_TRUE(leaves.IsPlaying());
    fade.StopParticles();
    EXPECT_FALSE(leaves.IsPlaying());
}

TEST_F(FadeTreeFolliageTest, OpaqueFoliageFadesOutAfterItsDelayAndResetRestoresTheTrunk) {
    fade.delayToStartFade = 0.5f;
    fade.Fade();
    world.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(foliage[2]->color.a, 1.0f);
    world.StepSeconds(2.0f);
    EXPECT_LT(foliage[2]->color.a, 0.5f);
    fade.InstantFadeOutTrunkUp();
    trunkTop.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    fade.ResetTrunkTop();
    EXPECT_FLOAT_EQ(trunkTop.color.a, 1.0f);
    EXPECT_FLOAT_EQ(trunkTop.GetTransform().LocalEulerAngles().z, 0.0f);
}

TEST_F(FadeTreeFolliageTest, DestroyingTheTreeMidFadeStopsItsFades) {
    fade.Fade();
    fade.FadeOutTrunk();
    world.StepFrames(5);
    world.runtime.Destroy(treeObject);
    world.StepFrames(5); // nothing touches the gone renderers (checked under the sanitizers)
    SUCCEED();
}

TEST_F(FadeTreeFolliageTest, EmptyFoliageDoesNothing) {
    fade.foliage.clear();
    fade.Fade();
    fade.FadeInFoliage();
    fade.FadeOutFoliage();
    EXPECT_EQ(fade.RunningRoutineCount(), 0);
}

} // namespace
