/*
 * Runs the axe and the pickaxe through their work sequence in a gathering zone: arm the skill,
 * start, swing, stop. The fixture wires a zone, selects the tool and hides the differences between
 * the two skills behind small helpers, so the exit tests can run the same steps for both. What is
 * watched is mostly what a sequence borrows and must return: the hold on the hero, the close input
 * listener, the camera, the canvas and the tool in the hand. The rest covers rewards, counters and
 * the bag. Stopping takes time, so the world has to be stepped before its results can be read.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "items/bag/ItemsInventory.h"
#include "player/tools/VisualToolsBehavior.h"
#include "tests/player/gathering/GatheringZoneRig.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Material = GatheringZoneController::TypeOfMaterial;
using Rewards = std::vector<PickaxeSkill::RewardStones>;

// The axe or the pickaxe, driven the same way.
struct Tool {
    const char* name;
    // Decides which skill the fixture's helpers talk to: wood means the axe, anything else the
    // pickaxe.
    Material material;
    // The key under which the skill holds the hero. Each skill has its own, so a test can ask
    // whether this tool still has him.
    const char* key;
    int itemId;
};
const Tool Axe{"Axe", Material::Wood, CutingTreesSkill::HeroKey, GatheringZoneController::AxeId};
const Tool Pickaxe{"Pickaxe", Material::Stone, PickaxeSkill::HeroKey, GatheringZoneController::PickaxeId};

class GatheringToolsTest : public ::testing::Test {
protected:
    TestWorld world;
    // Built in the world above it, and the hero below is taken from it, so the order of these
    // three members matters.
    GatheringZoneRig gather{world, 9};
    PlayerController& hero = *gather.rig.hero;
    std::shared_ptr<ItemData> wood = MakeItem(111);
    std::shared_ptr<ItemData> stone = MakeItem(128);
    std::shared_ptr<ItemData> gem = MakeItem(129);
    ItemData axeItem;
    ItemData pickaxeItem;

    GatheringToolsTest() {
        for (const char* trigger : {"chopingTriggered", "chopping", "StartPickaxing", "pickaxing"})
            gather.rig.animator->controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        gather.rig.animator->Rebind(); // picks up the parameters added after it was bound
        // Both tools spawn from this one bare template by name, so the tests tell them apart by
        // the reference each skill keeps.
        world.runtime.RegisterTemplate(
            "HeldTool", [](engine::Object& root) { root.AddComponent<VisualToolsBehavior>(); });
        gather.axe->AxeTemplate = "HeldTool";
        gather.axe->Wood = wood;
        gather.pickaxe->pickaxeTemplate = "HeldTool";
        gather.pickaxe->pickaxeStrongTemplate = "HeldTool";
        // Two rewards of equal weight. A test that needs other odds replaces this list before it
        // arms the tool, because the zone's tally is sized from it.
        gather.pickaxe->rewardsNormal = {{stone, 0.5f}, {gem, 0.5f}};
        axeItem.id = GatheringZoneController::AxeId;
        pickaxeItem.id = GatheringZoneController::PickaxeId;
        pickaxeItem.tool.maxHealth = 40;
    }
    // The current save is shared by the whole process. Dropping it keeps the wear records of one
    // test out of the next.
    void TearDown() override { SaveData::current(nullptr); }

    static std::shared_ptr<ItemData> MakeItem(int id) {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        return item;
    }

    // The hero in the zone with the tool selected and the skill armed, as the trigger leaves him.
    GatheringZoneController& Arm(const Tool& tool) {
        GatheringZoneController& zone = gather.MakeZone(std::string(tool.name) + "Zone", tool.material);
        // The zone's events are bound by hand here: the third phase ends the activation, and
        // entering the trigger tells the zone about the hero.
        const engine::Ref<GatheringZoneController> zoneRef(&zone);
        zone.phases[2].Bind(zoneRef, &GatheringZoneController::DeActivateZoneActivation);
        zone.gatherTrigger->OnAreaEnterEvent.Bind(zoneRef, &GatheringZoneController::OnPlayerEntered);
        world.StepSeconds(0.6f); // past the hero's start-up, which puts the axe away
        // Selected after the start-up wait, since an axe chosen earlier would be put away again.
        // It also comes before the trigger call, so the zone meets a hero who already has the
        // tool.
        gather.Select(tool.itemId);
        zone.gatherTrigger->OnTriggerStay2D(*gather.rig.collider);
        return zone;
    }
    void Start(const Tool& tool) {
        // No time passes in here, so what a test reads right after this call is the immediate
        // effect of starting.
        if (tool.material == Material::Wood)
            gather.axe->StartChopping(axeItem);
        else
            gather.pickaxe->StartPicking(pickaxeItem);
    }
    void Swing(const Tool& tool) {
        // The swing goes to the hero's object as a message by name. The compiler does not check
        // these strings, so renaming the methods would break the tests at run time.
        gather.rig.object->SendMessage(tool.material == Material::Wood ? "RegisterUseAxe"
                                                                       : "RegisterUsePickaxe");
    }
    PlayerSkill& Skill(const Tool& tool) {
        // Returned as the common base, which is enough to switch either skill off or destroy it.
        if (tool.material == Material::Wood) return *gather.axe;
        return *gather.pickaxe;
    }
    // One listener means a sequence is waiting for the close input. Anything left after a stop
    // would be a subscription that was not given back.
    int CloseListeners() const { return gather.rig.input->ActionClosePuzzle.ListenerCount(); }
};

TEST_F(GatheringToolsTest, TheAxeLoopHoldsTheHeroAndTheCloseInputFreesHim) {
    GatheringZoneController& zone = Arm(Axe);
    Start(Axe);
    EXPECT_TRUE(hero.IsHeld(CutingTreesSkill::HeroKey));
    EXPECT_TRUE(zone.cam->ActiveSelf());
    EXPECT_TRUE(zone.CanvasObject->ActiveSelf());
    ASSERT_TRUE(gather.axe->AxeObject);
    EXPECT_TRUE(gather.axe->AxeObject->ActiveSelf());
    EXPECT_TRUE(gather.rig.animator->IsTriggerSet("chopingTriggered"));
    // The first trigger is set at the start, the second one after a delay that this wait covers.
    world.StepSeconds(0.25f);
    EXPECT_TRUE(gather.rig.animator->IsTriggerSet("chopping"));
    EXPECT_EQ(CloseListeners(), 1);

    gather.rig.input->ClosePuzzle();
    // Looks at 0.05 s, in the middle of the stop, and then at 0.15 s, when it is over.
    world.StepSeconds(0.05f);
    EXPECT_TRUE(hero.IsHeld(CutingTreesSkill::HeroKey)) << "the stop takes 0.1 s";
    world.StepSeconds(0.1f);
    EXPECT_FALSE(hero.IsHeld(CutingTreesSkill::HeroKey));
    EXPECT_FALSE(zone.cam->ActiveSelf());
    EXPECT_FALSE(zone.CanvasObject->ActiveSelf());
    EXPECT_FALSE(gather.axe->AxeObject) << "the axe is destroyed on stop";
    EXPECT_FALSE(gather.axe->isChopping);
    EXPECT_EQ(CloseListeners(), 0);
    EXPECT_TRUE(gather.axe->Enabled()) << "the skill stays on while the hero is in the zone";
}

TEST_F(GatheringToolsTest, ThePickaxeIsHiddenNotDestroyedAndShownAgain) {
    GatheringZoneController& zone = Arm(Pickaxe);
    // The pickaxe is already there after arming, before any work has begun.
    ASSERT_TRUE(gather.pickaxe->CurrentPickaxe());
    EXPECT_FALSE(gather.pickaxe->CurrentPickaxe()->ActiveSelf()) << "spawned hidden in the hand";
    Start(Pickaxe);
    EXPECT_TRUE(hero.IsHeld(PickaxeSkill::HeroKey));
    EXPECT_TRUE(gather.pickaxe->CurrentPickaxe()->ActiveSelf());
    // One zero for each entry of rewardsNormal, here stone and gem.
    EXPECT_EQ(zone.rewardsCollected, std::vector<int>({0, 0}));
    ASSERT_EQ(SaveData::current().ToolsHealth.size(), 1u) << "the wear record is made at first use";
    // The record holds the item's id less one, so a lookup by the plain id would miss it.
    EXPECT_EQ(SaveData::current().ToolsHealth[0].IDItem, GatheringZoneController::PickaxeId - 1);
    gather.pickaxe->StopPicking();
    world.StepSeconds(0.15f);
    EXPECT_FALSE(hero.IsHeld(PickaxeSkill::HeroKey));
    ASSERT_TRUE(gather.pickaxe->CurrentPickaxe());
    EXPECT_FALSE(gather.pickaxe->CurrentPickaxe()->ActiveSelf());
    // The tally is emptied by the stop, so a later start begins with a new one.
    EXPECT_TRUE(zone.rewardsCollected.empty());
    Start(Pickaxe);
    EXPECT_TRUE(gather.pickaxe->CurrentPickaxe()->ActiveSelf());
    // The second start finds the record from the first and must not add another.
    EXPECT_EQ(SaveData::current().ToolsHealth.size(), 1u);
}

TEST_F(GatheringToolsTest, UsingAToolOutsideAZoneDoesNothing) {
    for (const Tool& tool : {Axe, Pickaxe}) {
        // No zone was armed, so the call has to turn back before it takes the hero or listens for
        // the close input.
        Start(tool);
        EXPECT_FALSE(hero.IsHeld(tool.key));
        EXPECT_EQ(CloseListeners(), 0);
    }
}

// Every way out of a work sequence gives the hero back.
enum class Exit {
    CloseInput,
    LastPhase,
    SkillSwitchedOff,
    HeroHiddenWhileStopping,
    SkillDestroyed,
    ZoneDestroyed
};

// Two tools times six exits give twelve cases.
class GatheringToolExitTest : public GatheringToolsTest,
                              public ::testing::WithParamInterface<std::tuple<Tool, Exit>> {};

TEST_P(GatheringToolExitTest, TheHeroIsReleasedOnEveryPathOut) {
    const auto [tool, exit] = GetParam();
    GatheringZoneController& zone = Arm(tool);
    Start(tool);
    ASSERT_TRUE(hero.IsHeld(tool.key));
    // Lets the sequence get past its opening delay, so the exit strikes while the work is running.
    world.StepSeconds(0.3f);
    switch (exit) {
    case Exit::CloseInput:
        gather.rig.input->ClosePuzzle();
        break;
    case Exit::LastPhase:
        // Nobody asks for a stop on this path. The swings must run the zone through its phases
        // until the event bound in Arm ends the work.
        for (int i = 0; i < 6; ++i)
            Swing(tool);
        break;
    case Exit::SkillSwitchedOff:
        // Switching the skill off cannot wait for the delayed stop, so the hold is checked without
        // stepping the world.
        Skill(tool).SetEnabled(false);
        EXPECT_FALSE(hero.IsHeld(tool.key)) << "at once";
        break;
    case Exit::HeroHiddenWhileStopping:
        gather.rig.input->ClosePuzzle();
        world.StepSeconds(0.05f);
        // The hero disappears at 0.05 s, before the 0.1 s stop is over. The release therefore
        // cannot depend on the rest of that stop, and showing him again must not bring the hold
        // back.
        gather.rig.object->SetActive(false);
        EXPECT_FALSE(hero.IsHeld(tool.key)) << "at once";
        gather.rig.object->SetActive(true);
        break;
    case Exit::SkillDestroyed:
        world.runtime.Destroy(Skill(tool));
        break;
    case Exit::ZoneDestroyed:
        world.runtime.Destroy(zone.GetObject());
        break;
    }
    // Leaves ample time for a delayed stop, then checks everything the sequence took: the hold,
    // the right to open the interface and the close listener.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(hero.IsHeld(tool.key));
    EXPECT_TRUE(hero.allowOpenUI());
    EXPECT_EQ(CloseListeners(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, GatheringToolExitTest,
                         ::testing::Combine(::testing::Values(Axe, Pickaxe),
                                            ::testing::Values(Exit::CloseInput, Exit::LastPhase,
                                                              Exit::SkillSwitchedOff,
                                                              Exit::HeroHiddenWhileStopping,
                                                              Exit::SkillDestroyed, Exit::ZoneDestroyed)));

TEST_F(GatheringToolsTest, EachSwingBagsTheWoodOfTheTreesMapZone) {
    gather.axe->WoodType2 = MakeItem(300);
    gather.axe->WoodType3 = MakeItem(301);
    struct Case {
        Enums::MapZones zone;
        int woodId; // 0: nothing given
    };
    const Case cases[] = {{Enums::MapZones::Forest, 111},     {Enums::MapZones::Mountains, 111},
                          {Enums::MapZones::Beach, 301},      {Enums::MapZones::Desert, 301},
                          {Enums::MapZones::Jungle, 300},     {Enums::MapZones::Swamp, 300},
                          {Enums::MapZones::TowerExterior, 0}};
    GatheringZoneController& tree = Arm(Axe);
    engine::ui::Text& counter = tree.GetObject().CreateChild("Counter").AddComponent<engine::ui::Text>();
    tree.quantityText = engine::Ref<engine::ui::Text>(&counter);
    // A high limit keeps the seven swings below within one phase, so the work does not end halfway
    // through the table.
    tree.usesToChangePhase = {100};
    Start(Axe);
    EXPECT_EQ(counter.text, "0");
    int swings = 0;
    for (const Case& c : cases) {
        tree.treeZone = c.zone;
        // Emptied before each swing, so wood found afterwards can only come from this one.
        gather.rig.bag->ClearIventory();
        Swing(Axe);
        ++swings;
        // The counter rises even in the last row, where the zone has no wood to give. After seven
        // swings it reads 7 although six items were handed out.
        EXPECT_EQ(counter.text, std::to_string(swings));
        if (c.woodId == 0)
            EXPECT_TRUE(gather.rig.bag->Items().empty());
        else
            EXPECT_TRUE(gather.rig.bag->ContainItemId(c.woodId)) << static_cast<int>(c.zone);
    }
}

TEST_F(GatheringToolsTest, AFullBagSkipsTheSwingsItemAndItsCount) {
    GatheringZoneController& tree = Arm(Axe);
    tree.usesToChangePhase = {100};
    // With no room at all, the bag is full from the first swing.
    gather.rig.bag->inventorySize = 0;
    Start(Axe);
    Swing(Axe);
    EXPECT_TRUE(world.log.Contains("Backpack is full, you can not take chest item"));
    EXPECT_EQ(gather.axe->totalCount, 0);
    EXPECT_EQ(tree.currentUses, 1) << "the tree still takes the hit";
    EXPECT_TRUE(hero.IsHeld(CutingTreesSkill::HeroKey)) << "work goes on";
}

TEST_F(GatheringToolsTest, StoppingAndStartingAgainCountsFromZero) {
    GatheringZoneController& tree = Arm(Axe);
    tree.usesToChangePhase = {100};
    Start(Axe);
    Swing(Axe);
    Swing(Axe);
    gather.axe->StopChopping();
    // The stop has to finish first. Starting again within its 0.1 s would meet a sequence that is
    // still being wound down.
    world.StepSeconds(0.15f);
    Start(Axe);
    EXPECT_EQ(gather.axe->totalCount, 0);
    ASSERT_TRUE(gather.axe->AxeObject) << "a fresh axe is spawned";
    Swing(Axe);
    EXPECT_EQ(gather.axe->totalCount, 1);
}

TEST(PickaxeRoulette, TheFirstRunningSumToReachTheDrawWinsAndMissesGiveTheFirst) {
    // The items can be null because the choice depends on the weights alone.
    const std::shared_ptr<ItemData> none;
    const Rewards three = {{none, 0.5f}, {none, 0.25f}, {none, 0.25f}};
    const Rewards short_ = {{none, 0.5f}, {none, 0.25f}};
    struct Case {
        const Rewards* rewards;
        float r;
        int index;
    };
    const Rewards empty;
    // The running sums of the full list are 0.5, 0.75 and 1.0. A draw of 0.5 still takes the first
    // reward, since reaching the sum is enough, and 0.5001 moves on to the second. The short list
    // stops at 0.75, so 0.9 reaches nothing and falls back to 0. An empty list gives 0 as well, so
    // a result of 0 does not prove that a reward exists.
    const Case cases[] = {{&three, 0.0f, 0}, {&three, 0.5f, 0},  {&three, 0.5001f, 1}, {&three, 0.75f, 1},
                          {&three, 1.0f, 2}, {&short_, 0.9f, 0}, {&empty, 0.3f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PickaxeSkill::PickReward(*c.rewards, c.r), c.index) << "r = " << c.r;
}

TEST_F(GatheringToolsTest, TheSeededRouletteDrawsTheSameRewardsAsItsGenerator) {
    gather.pickaxe->rewardsNormal = {{stone, 0.3f}, {gem, 0.7f}};
    GatheringZoneController& rock = Arm(Pickaxe);
    rock.usesToChangePhase = {100};
    EXPECT_EQ(gather.pickaxe->RouletteGift(), 0) << "no rock is worked yet";
    Start(Pickaxe);
    // Seeded after the start, so draws made before this point cannot shift the sequence. The copy
    // with the same seed stays in step as long as a gift uses exactly one draw.
    engine::Random::Seed(1234);
    engine::Rng copy(1234);
    for (int i = 0; i < 20; ++i) {
        const float r = copy.Value();
        // The first weight is 0.3, so a draw up to and including 0.3 gives index 0 and a higher
        // one gives 1.
        EXPECT_EQ(gather.pickaxe->RouletteGift(), r <= 0.3f ? 0 : 1);
    }
}

TEST_F(GatheringToolsTest, ASwingCountsItsRewardAndGuardsTheRocksTables) {
    // A single reward with the full weight makes the outcome certain whatever is drawn.
    gather.pickaxe->rewardsNormal = {{stone, 1.0f}};
    GatheringZoneController& rock = Arm(Pickaxe);
    rock.usesToChangePhase = {100};
    engine::ui::Text& counter = rock.GetObject().CreateChild("Counter").AddComponent<engine::ui::Text>();
    Start(Pickaxe);
    Swing(Pickaxe);
    EXPECT_EQ(rock.rewardsCollected, std::vector<int>{1});
    EXPECT_TRUE(gather.rig.bag->ContainItemId(128));
    // A missing counter text is worth a warning, but the swing has already been counted and the
    // stone is in the bag.
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "counter text")) << "no counter texts set";

    rock.quantityTexts = {engine::Ref<engine::ui::Text>(&counter)};
    Swing(Pickaxe);
    // The first swing was counted without a text to show it, so the text starts at 2.
    EXPECT_EQ(counter.text, "2");

    rock.rewardsCollected.clear(); // the scene's tables out of step with the reward list
    // The earlier swing warned too, so the test compares with the count taken here instead of
    // searching the log.
    const int warnings = world.log.Count(engine::LogLevel::Warning);
    Swing(Pickaxe);
    EXPECT_GT(world.log.Count(engine::LogLevel::Warning), warnings);
    // The quantity stays at the 2 stones from the earlier swings: a tally that does not fit the
    // reward list has to stop the swing before the bag is touched.
    EXPECT_EQ(gather.rig.bag->GetItemById(128)->quantity, 2) << "the swing gave nothing";
}

TEST_F(GatheringToolsTest, ToolSoundsPlayTheirIds) {
    GatheringZoneController& rock = Arm(Pickaxe);
    (void)rock;
    // Sent by name like the swings. The zone is armed first so that the pickaxe skill is ready to
    // receive it.
    gather.rig.object->SendMessage("MakePickSound");
    EXPECT_EQ(gather.hours.Played(PickaxeSkill::PickSound), 1);
}

} // namespace
