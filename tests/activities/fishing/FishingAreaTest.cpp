#include "activities/fishing/FishingArea.h"
#include "activities/fishing/FishingRod.h"
#include "activities/fishing/FishingSkill.h"
#include "activities/fishing/Hook.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "foundation/save/FishStatusSaveData.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Reward = FishingArea::Reward;

std::vector<Reward> Weights(std::initializer_list<float> day) {
    std::vector<Reward> rewards;
    for (float weight : day)
        rewards.push_back({"", weight, 0.0f});
    return rewards;
}

TEST(FishingRoulette, TheHourPicksDayOrNightWeights) {
    // The first catch only bites by day, the second only by night.
    const std::vector<Reward> prices = {{"", 1.0f, 0.0f}, {"", 0.0f, 1.0f}};
    struct Case {
        int hour;
        int index;
    };
    for (const Case c : {Case{6, 1}, Case{7, 0}, Case{19, 0}, Case{20, 1}, Case{0, 1}, Case{23, 1}}) {
        EXPECT_EQ(FishingArea::TotalWeight(prices, c.hour), 1.0f) << "hour " << c.hour;
        EXPECT_EQ(FishingArea::RouletteIndex(prices, c.hour, 1.0f), c.index) << "hour " << c.hour;
    }
}

TEST(FishingRoulette, AZeroWeightIsNeverChosen) {
    const std::vector<Reward> prices = Weights({1.0f, 0.0f, 3.0f});
    EXPECT_EQ(FishingArea::TotalWeight(prices, 12), 4.0f);
    struct Case {
        float roll;
        int index;
    };
    for (const Case c :
         {Case{0.0f, 0}, Case{0.5f, 0}, Case{1.0f, 0}, Case{1.001f, 2}, Case{2.5f, 2}, Case{4.0f, 2}})
        EXPECT_EQ(FishingArea::RouletteIndex(prices, 12, c.roll), c.index) << "roll " << c.roll;
}

TEST(FishingRoulette, AllWeightsZeroFallOnTheFirstCatch) {
    const std::vector<Reward> prices = Weights({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(FishingArea::TotalWeight(prices, 12), 0.0f);
    EXPECT_EQ(FishingArea::RouletteIndex(prices, 12, 0.0f), 0);
    // A roll of 0 lands on the first entry whatever its weight.
    EXPECT_EQ(FishingArea::RouletteIndex(Weights({0.0f, 2.0f}), 12, 0.0f), 0);
}

// The hub, the hero with his fishing and a bag, and one fishing area with a single rig, its bite due
// exactly one second after the hook lands.
class FishingCast : public ::testing::Test {
protected:
    static constexpr int RodId = FishingArea::NormalRodId;
    static constexpr int FishId = 90;
    static constexpr int FrogId = 94;
    static constexpr int FrogFloor = 3;

    TestWorld world;
    std::shared_ptr<ItemData> rod = Item(RodId, "Fishing Rod");
    std::shared_ptr<ItemData> fish = Item(FishId, "Minnow");
    std::shared_ptr<ItemData> frog = Item(FrogId, "Toy Frog");
    std::vector<engine::Subscription> listeners;
    FishingArea* area = nullptr;
    FishingRod* cane = nullptr;
    FishingRod* pro = nullptr;
    FishingSkill* skill = nullptr;
    engine::Animator* animator = nullptr;
    int bites = 0;
    int pulls = 0;
    // Built last: its build fills the members above.
    HubRig rig{world, HubRig::Parts{}, [this](HubRig& built) { Build(built); }};

    static std::shared_ptr<ItemData> Item(int id, const std::string& name) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->name = name;
        return item;
    }

    void Build(HubRig& built) {
        SaveData::current(std::make_shared<SaveData>());
        for (const auto& [name, given] : {std::pair{"Fish", fish}, std::pair{"Frog", frog}}) {
            const auto item = given; // a named copy: clang 14 cannot capture a structured binding
            world.runtime.RegisterTemplate(
                name, [item](engine::Object& root) { root.AddComponent<ItemSource>().SetItem(item); });
        }

        engine::Object& heroObject = built.hero->GetObject();
        animator = &heroObject.AddComponent<engine::Animator>();
        auto clips = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {FishingSkill::FishingTrigger, FishingSkill::FishCatchedTrigger,
                                    FishingSkill::HookPulledTrigger})
            clips->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        clips->AddState("Idle");
        animator->controller = clips;
        skill = &heroObject.AddComponent<FishingSkill>();
        skill->gameData = built.data;
        skill->animator = engine::Ref<engine::Animator>(animator);
        skill->SetEnabled(false);
        built.hero->fishingSkill = engine::Ref<FishingSkill>(skill);
        built.hero->gameData = built.data;

        auto catalogue = std::make_shared<CaptureFishesData>();
        catalogue->fisesData = {fish, frog};
        FishesController& fishes = world.CreateObject("Fishes").AddComponent<FishesController>();
        fishes.fishesData = catalogue;
        built.hub->fishesController = engine::Ref<FishesController>(&fishes);

        engine::Object& areaObject = world.CreateObject("Area");
        area = &areaObject.AddComponent<FishingArea>();
        engine::Object& rigObject = areaObject.CreateChild("Rig");
        cane = &rigObject.AddComponent<FishingRod>();
        cane->originalParent = &areaObject.transform;
        engine::Object& tip = rigObject.CreateChild("Tip");
        tip.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        cane->tip = &tip.transform;
        cane->joint = engine::Ref<engine::SpringJoint2D>(&tip.AddComponent<engine::SpringJoint2D>());
        engine::Object& hookObject = rigObject.CreateChild("Hook");
        engine::Rigidbody2D& body = hookObject.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        cane->hook = engine::Ref<engine::Rigidbody2D>(&body);
        cane->hookController = engine::Ref<Hook>(&hookObject.AddComponent<Hook>());
        cane->hookHead = &hookObject.transform;
        area->normalCane = engine::Ref<FishingRod>(cane);
        pro = &areaObject.CreateChild("ProRig").AddComponent<FishingRod>();
        area->canePro = engine::Ref<FishingRod>(pro);
        area->pricesNormalRodLake = {{"Fish", 1.0f, 1.0f}};
        area->minFishingDuration = 1.0f;
        area->maxFishingDuration = 1.0f;
        area->fishingAreaOrigin = {3.0f, 0.0f, 0.0f};
        area->toyFrogTemplate = "Frog";
        area->towerIndex = FrogFloor;
        listeners.push_back(cane->FishCatched.Subscribe([this] { ++bites; }));
        listeners.push_back(cane->PullStarted.Subscribe([this] { ++pulls; }));
    }

    void SetUp() override {
        Bag().AddItem(rod, 1, false, false);
        rig.hero->SetCurrentSelectedItem(Bag().GetItemById(RodId));
        // The hero puts his tools away once, shortly after he starts.
        world.StepSeconds(rig.hero->startDelaySeconds + 0.1f);
        area->OnPlayerEntered();
        ASSERT_TRUE(skill->Enabled());
    }

    ItemsInventory& Bag() { return *rig.hero->inventory; }

    // The rod used from the bag; the cast clip throws the hook and it lands half a second later.
    void CastAndLand() {
        rig.hero->UseTool(Enums::TypeOfTool::Fishingcane, *rod);
        skill->ThrowHook();
        world.StepSeconds(0.6f);
    }
    void Interact() { rig.input->ActionPerformed.Invoke(); }
    // The pull clip's end.
    void PullToTheEnd() {
        world.StepSeconds(1.6f);
        skill->FishingFinished();
        world.StepFrames(2);
    }
    bool Registered(int itemId) const {
        for (const FishStatusSaveData& record : SaveData::current().FishesSaveData)
            if (record.ID == itemId && record.traped != 0) return true;
        return false;
    }
    void ShowFrogFloor() { SaveData::current().Dungeonquest.push_back({FrogFloor, "", 1, 1, 0}); }
};

TEST_F(FishingCast, ABiteLandsTheCatchInTheBagAndTheJournal) {
    CastAndLand();
    EXPECT_TRUE(rig.hero->IsHeld(FishingArea::HeroKey));
    world.StepSeconds(1.1f);
    EXPECT_EQ(bites, 1);
    EXPECT_FALSE(Registered(FishId)) << "nothing is registered before the bag has it";
    Interact();
    PullToTheEnd();
    EXPECT_TRUE(Bag().ContainItemId(FishId));
    EXPECT_TRUE(Registered(FishId));
    EXPECT_FALSE(rig.hero->IsHeld(FishingArea::HeroKey));
    EXPECT_FALSE(rig.hero->IsHeld(FishingSkill::HeroKey));
}

TEST_F(FishingCast, AnEarlyPullCancelsTheBite) {
    CastAndLand();
    Interact();
    world.StepSeconds(2.0f);
    EXPECT_EQ(bites, 0) << "the bite that was due after the pull never comes";
    EXPECT_EQ(cane->CatchedObject(), nullptr);
    PullToTheEnd();
    EXPECT_FALSE(Bag().ContainItemId(FishId));
    EXPECT_FALSE(Registered(FishId));
    EXPECT_FALSE(rig.hero->IsHeld(FishingSkill::HeroKey));
}

TEST_F(FishingCast, AFullBagEndsTheCastWithNoCatchAndNoRegistration) {
    Bag().inventorySize = 1; // the rod takes the only entry
    CastAndLand();
    world.StepSeconds(1.1f);
    EXPECT_EQ(bites, 0);
    EXPECT_EQ(pulls, 1) << "the cast ends by itself";
    EXPECT_TRUE(world.log.Contains("the bag is full"));
    PullToTheEnd();
    EXPECT_EQ(Bag().Items().size(), 1u);
    EXPECT_FALSE(Registered(FishId));
    EXPECT_FALSE(world.log.Contains("Backpack is full")) << "no catch was made to be lost";
    EXPECT_FALSE(rig.hero->IsHeld(FishingArea::HeroKey));
}

TEST_F(FishingCast, TheToyFrogComesOnceAndOnlyAfterItReachedTheBag) {
    ShowFrogFloor();
    // First cast: the frog bites, but vanishes before it reaches the bag.
    CastAndLand();
    world.StepSeconds(1.1f);
    ASSERT_NE(cane->CatchedObject(), nullptr);
    EXPECT_EQ(cane->CatchedObject()->GetComponent<ItemSource>()->Item()->id, FrogId);
    Interact();
    world.StepSeconds(1.6f);
    skill->RemovedCatchedObject();
    skill->FishingFinished();
    world.StepFrames(2);
    EXPECT_EQ(SaveData::current().toyFrogFishingCollected, 0);
    EXPECT_FALSE(Registered(FrogId));

    // Second cast: still due; now it reaches the bag.
    CastAndLand();
    world.StepSeconds(1.1f);
    ASSERT_NE(cane->CatchedObject(), nullptr);
    EXPECT_EQ(cane->CatchedObject()->GetComponent<ItemSource>()->Item()->id, FrogId);
    Interact();
    PullToTheEnd();
    EXPECT_TRUE(Bag().ContainItemId(FrogId));
    EXPECT_EQ(SaveData::current().toyFrogFishingCollected, 1);
    EXPECT_TRUE(Registered(FrogId));

    // Third cast: the roulette.
    CastAndLand();
    world.StepSeconds(1.1f);
    ASSERT_NE(cane->CatchedObject(), nullptr);
    EXPECT_EQ(cane->CatchedObject()->GetComponent<ItemSource>()->Item()->id, FishId);
}

TEST_F(FishingCast, AFrogTheBagCannotTakeWaitsWhileAFishOnAStackIsCaught) {
    ShowFrogFloor();
    Bag().AddItem(fish, 1, false, false);
    Bag().inventorySize = 2; // rod and fish: a new entry has no room, the fish's stack has
    CastAndLand();
    world.StepSeconds(1.1f);
    ASSERT_NE(cane->CatchedObject(), nullptr);
    EXPECT_EQ(cane->CatchedObject()->GetComponent<ItemSource>()->Item()->id, FishId);
    Interact();
    PullToTheEnd();
    EXPECT_EQ(Bag().GetItemById(FishId)->Quantity(), 2);
    EXPECT_EQ(SaveData::current().toyFrogFishingCollected, 0);
}

TEST_F(FishingCast, TheAreaEndsItsCastBeforeTheHeroHearsTheHookIsOut) {
    std::vector<std::string> order;
    listeners.push_back(area->HookPulled.Subscribe([&] {
        order.push_back(animator->IsTriggerSet(FishingSkill::HookPulledTrigger) ? "hero first" : "area");
    }));
    listeners.push_back(cane->HookPulled.Subscribe([&] { order.push_back("content"); }));
    CastAndLand();
    world.StepSeconds(1.1f);
    Interact();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(animator->IsTriggerSet(FishingSkill::HookPulledTrigger));
    EXPECT_FALSE(rig.hero->IsHeld(FishingArea::HeroKey));
    EXPECT_TRUE(rig.hero->IsHeld(FishingSkill::HeroKey)) << "until the pull clip ends";
    EXPECT_EQ(order, (std::vector<std::string>{"area", "content"}));
}

TEST_F(FishingCast, AnotherRodInHandSwitchesTheRigAtTheNextStayUnlessTheHeroIsHeld) {
    const std::shared_ptr<ItemData> proRod = Item(FishingArea::ProRodId, "Pro Fishing Rod");
    const std::shared_ptr<ItemData> shovel = Item(6, "Shovel");
    Bag().AddItem(proRod, 1, false, false);
    Bag().AddItem(shovel, 1, false, false);
    EXPECT_EQ(skill->fishingRod.Get(), cane);

    rig.hero->SetCurrentSelectedItem(Bag().GetItemById(FishingArea::ProRodId));
    area->OnPlayerStay();
    EXPECT_EQ(skill->fishingRod.Get(), pro);
    EXPECT_TRUE(world.log.Contains("Pro Rod"));

    rig.hero->SetCurrentSelectedItem(Bag().GetItemById(6));
    area->OnPlayerStay();
    EXPECT_EQ(skill->fishingRod.Get(), pro) << "no rod in hand keeps the last one";

    rig.hero->SetCurrentSelectedItem(Bag().GetItemById(RodId));
    rig.hero->StopPlayerActions("window");
    area->OnPlayerStay();
    EXPECT_EQ(skill->fishingRod.Get(), pro) << "nothing changes while the hero is held";
    rig.hero->ResumePlayerActions("window");
    area->OnPlayerStay();
    EXPECT_EQ(skill->fishingRod.Get(), cane);

    area->OnPlayerExit();
    EXPECT_FALSE(skill->Enabled());
    EXPECT_EQ(skill->fishingRod.Get(), nullptr);
}

TEST_F(FishingCast, TheBeachFreesTheFishOnceAndRecordsTheReleaseOnce) {
    SaveData& save = SaveData::current();
    area->ShowCinematic();
    EXPECT_EQ(save.npcFishFree, 0) << "a lake releases nobody";

    area->isItBeach = true;
    engine::Object& fishNpc = world.CreateObject("NPC_Fish");
    fishNpc.SetActive(false);
    engine::Object& release = world.CreateObject("FishRelease");
    release.SetActive(false);
    engine::PlayableDirector& director = release.AddComponent<engine::PlayableDirector>();
    auto track = std::make_shared<engine::TimelineAsset>();
    track->duration = 1.0;
    director.playableAsset = track;
    area->fishNpc = engine::Ref<engine::Object>(&fishNpc);
    area->cinematicObject = engine::Ref<engine::Object>(&release);
    area->cutSceneDirector = engine::Ref<engine::PlayableDirector>(&director);
    area->GetObject().SetActive(false); // the area watches its track player while active
    area->GetObject().SetActive(true);

    area->ShowCinematic();
    EXPECT_EQ(save.npcFishFree, 1);
    EXPECT_TRUE(fishNpc.ActiveSelf());
    EXPECT_TRUE(release.ActiveSelf());
    area->OnPlayerExit();
    EXPECT_TRUE(skill->Enabled()) << "leaving during the release is ignored";

    const auto releases = [&save] {
        int count = 0;
        for (const TowerQuestSaveData& record : save.Dungeonquest)
            if (record.ID == FishingArea::FishReleasedRecordId) ++count;
        return count;
    };
    world.StepSeconds(1.5f);
    EXPECT_EQ(releases(), 1);
    EXPECT_FALSE(release.ActiveSelf());
    // The track played again (as content may) leaves one record, not two.
    release.SetActive(true);
    world.StepSeconds(1.5f);
    EXPECT_EQ(releases(), 1);

    // The slug waits for chapter 6.
    area->EndCinematic();
    save.currentChapter = 5;
    area->ShowCinematic();
    EXPECT_EQ(save.npcBabosaFree, 0);
    EXPECT_FALSE(area->isOnCatchFishCinematic);
}

} // namespace
