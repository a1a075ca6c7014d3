/*
 * Plays the final battle without a player: seeded draws, a dialogue box that confirms itself and
 * completion events raised by hand take it through its phases to a win or a defeat. Build wires an
 * arena and steps past its intro, then Solve opens a board and reports it solved, after which a
 * test has to step past the hit sequence before the next phase counts. The installed dialogue and
 * the current save are shared state outside the fixture, so SetUp replaces both. The remaining
 * tests drive the timer bar and the moving flame alone, without a battle around them.
 */
#include "bosses/final/FinalBattleController.h"
#include "bosses/final/FlameMovementController.h"
#include "bosses/final/TimerSliderFinalBattle.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubDialogue.h"
#include "puzzles/boards/cowchicken/CowNChickenPuzzleController.h"
#include "puzzles/boards/memory/MemoramaPuzzleController.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "puzzles/boards/tangram/TangramPuzzleController.h"
#include "tests/support/HubRig.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Each step is 0.05 s. The tolerances on the bar's value are sized to it: in a fill of 2 s one
// frame moves the bar by 0.025.
constexpr float Frame = 1.0f / 20.0f;
// The start sequence and Coronya's three lines, passed at once, with room to spare.
constexpr float IntroSeconds = 25.0f;
// A next-phase sequence runs a little under 10 s.
constexpr float HitSeconds = 12.0f;

// A dialogue box whose every line is confirmed the moment its arrow shows.
class PassingDialogue final : public HubDialogue {
public:
    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string&, const std::string& key) override {
        lines.push_back(key);
        open = true;
    }
    void ForceShowFullDialog() override {}
    void NPCDialogShowNextArrow() override {}
    // A coroutine that ends without waiting for a frame or an input, so whoever waits on it can go
    // straight on.
    engine::Routine WaitForInputAndCheckDialogue() override { co_return; }
    void CloseNPCDialog() override { open = false; }

    std::vector<std::string> lines;
    bool open = false;
};

// The order of the members matters: the rig is built on the world, so the world is declared first
// and destroyed last.
class FinalBattleTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world, HubRig::Parts{.walking = true}};
    PassingDialogue dialogue;
    FinalBattleController* battle = nullptr;
    TimerSliderFinalBattle* bar = nullptr;

    void SetUp() override {
        // A fixed seed makes the draws of boards the same in each run.
        engine::Random::Seed(7);
        // The installed pointer refers to a member of this fixture, so TearDown has to clear it
        // before that member is destroyed.
        HubDialogue::Install(&dialogue);
        SaveData::current(std::make_shared<SaveData>());
    }
    void TearDown() override { HubDialogue::Install(nullptr); }

    void Build(std::vector<float> phases) {
        engine::Object& root = world.CreateObject("Arena");
        // The root stays inactive until the boards, the bar, the orb and the pedestals are
        // assigned, so the battle starts with its references in place.
        root.SetActive(false);
        battle = &root.AddComponent<FinalBattleController>();
        // One entry for each phase, the time in seconds its bar takes to fill. The number of
        // entries is the number of phases.
        battle->phasesDuration = std::move(phases);
        battle->pianoPuzzleController = &world.Spawn<DorothyPuzzleController>();
        battle->tangramPuzzleController = &world.Spawn<TangramPuzzleController>();
        battle->memoramaPuzzleController = &world.Spawn<MemoramaPuzzleController>();
        battle->cowNChickenPuzzleController = &world.Spawn<CowNChickenPuzzleController>();
        bar = &world.Spawn<TimerSliderFinalBattle>();
        battle->slider = bar;
        engine::Object& orb = world.CreateObject("Orb");
        battle->orbTransform = &orb;
        for (int p = 0; p < 4; ++p) {
            engine::Object& pedestal = world.CreateObject("Pedestal" + std::to_string(p));
            battle->pedestals.emplace_back(&pedestal.AddComponent<engine::SpriteRenderer>());
            pedestal.SetActive(false);
        }
        root.SetActive(true);
        world.StepSeconds(IntroSeconds);
    }

    // Opens a board from the pedestal and solves it.
    void Solve() {
        battle->OpenPuzzleBasedOnPhase();
        // The board is drawn at random, so the event is looked up from the one just opened.
        // Raising it stands for playing the board. A failing ASSERT_NE leaves only Solve, not the
        // test that called it.
        engine::Event<>* completed = battle->CompletionOf(battle->lastOpenedPuzzle);
        ASSERT_NE(completed, nullptr);
        completed->Invoke();
    }
};

TEST_F(FinalBattleTest, ABattleOfNPhasesTakesNSolvedBoardsAndTheLastIsTheFinalBlow) {
    for (int phases : {1, 2, 3}) {
        SCOPED_TRACE(phases);
        world.log.Clear();
        // A round is played in at most 25 + 3 * 12 = 61 s, so a bar of 200 s cannot fill and end
        // the battle first.
        Build(std::vector<float>(static_cast<std::size_t>(phases), 200.0f));
        ASSERT_TRUE(world.log.Contains("Final battle: phase 1 of " + std::to_string(phases) + " charges"));
        ASSERT_TRUE(battle->IsRunOutOfTimeAttached());
        // With three phases this loop runs twice and leaves currentPhase at 1 and then 2. The
        // third solve, after the loop, is the final blow, which gives two strikes and one blow.
        for (int solved = 1; solved < phases; ++solved) {
            Solve();
            world.StepSeconds(HitSeconds);
            EXPECT_EQ(battle->currentPhase, solved);
            EXPECT_FALSE(battle->gameOverTriggered);
            EXPECT_FALSE(battle->nextPhaseTriggered);
            EXPECT_TRUE(battle->IsRunOutOfTimeAttached());
        }
        EXPECT_EQ(SaveData::current().gameFinished, 0);
        Solve();
        world.StepSeconds(HitSeconds);
        EXPECT_TRUE(battle->gameOverTriggered);
        EXPECT_EQ(world.log.Count("Final battle: the orb strikes the cult master"), phases - 1);
        EXPECT_EQ(world.log.Count("Final battle: the final blow"), 1);
        EXPECT_EQ(SaveData::current().gameFinished, 1);
        EXPECT_EQ(SaveData::current().currentChapter, FinalBattleController::ChapterAfterBattle);
        // The list grows over all three rounds, so only its last entry is judged.
        EXPECT_EQ(dialogue.lines.back(), "FinalBattle_CultMaster_Dialogue_03");
        // No video table in the rig: the win goes on to the credits all the same.
        EXPECT_TRUE(world.log.Contains("Final battle: on to the credits"));
        EXPECT_FALSE(rig.hero->IsHeld(FinalBattleController::BlowKey));
        EXPECT_FALSE(rig.hero->IsHeld(FinalBattleController::BattleKey));
        // The rounds share one world. The finished arena is switched off so that it takes no part
        // in the next round, and the save is replaced, or gameFinished would still be 1 where the
        // next round expects 0.
        battle->GetObject().SetActive(false);
        SaveData::current(std::make_shared<SaveData>());
    }
}

TEST_F(FinalBattleTest, TheFirstPhaseMayRepeatABoardAndLaterPhasesNeverOpenTheSameTwiceInARow) {
    Build({200.0f, 200.0f});
    const int openings = 60;
    int repeats = 0;
    int last = -1;
    // No board is solved here, so the battle stays in phase 0 however many boards are opened.
    for (int i = 0; i < openings; ++i) {
        battle->OpenPuzzleBasedOnPhase();
        if (battle->lastOpenedPuzzle == last) ++repeats;
        last = battle->lastOpenedPuzzle;
    }
    EXPECT_GT(repeats, 0) << "phase 0 draws without the different rule";

    Solve();
    world.StepSeconds(HitSeconds);
    ASSERT_EQ(battle->currentPhase, 1);
    std::set<int> seen;
    // Solve has opened a board as well, so even the first draw has one to differ from. The rule
    // shuts out only the board opened just before, so over 60 draws all four must still come up.
    for (int i = 0; i < openings; ++i) {
        const int before = battle->lastOpenedPuzzle;
        battle->OpenPuzzleBasedOnPhase();
        EXPECT_NE(battle->lastOpenedPuzzle, before);
        seen.insert(battle->lastOpenedPuzzle);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(FinalBattleTest, ABoardThatReportsAfterTheDefeatBeganStartsNoPhase) {
    // A first phase of 3 s runs out within the 4 s stepped below, which brings on the defeat while
    // a board is still open.
    Build({3.0f, 200.0f});
    battle->OpenPuzzleBasedOnPhase();
    engine::Event<>* late = battle->CompletionOf(battle->lastOpenedPuzzle);
    ASSERT_NE(late, nullptr);
    world.StepSeconds(4.0f);
    ASSERT_TRUE(battle->gameOverTriggered);
    ASSERT_TRUE(world.log.Contains("Final battle: the bar is full, Zad is defeated"));

    // The pens report half a second after their solve: here it comes during the defeat.
    late->Invoke();
    // The late event and direct calls to both ways forward must all come to nothing once
    // gameOverTriggered is set: the phase stays 0, no strike or blow is logged and the save is not
    // marked as finished.
    battle->GoToNextPhase();
    battle->EndFinalBattle();
    world.StepSeconds(HitSeconds);
    EXPECT_EQ(battle->currentPhase, 0);
    EXPECT_FALSE(world.log.Contains("Final battle: the orb strikes the cult master"));
    EXPECT_FALSE(world.log.Contains("Final battle: the final blow"));
    EXPECT_EQ(SaveData::current().gameFinished, 0);
    // No video table: the defeat's wait ends all the same and the arena starts again.
    EXPECT_TRUE(world.log.Contains("Final battle: the arena starts again"));
    EXPECT_FALSE(rig.hero->IsHeld(FinalBattleController::LoserKey));
}

// Two frames, 0.1 s, fall within the hit sequence, when a full bar would have no effect. After 12
// s more the next phase has begun and the bar is attached again.
TEST_F(FinalBattleTest, TimeRunsOutDuringAHitOnlyAfterTheNextPhaseStarts) {
    Build({200.0f, 200.0f});
    Solve();
    // The bar is detached for the whole hit: it cannot end the battle during it.
    world.StepFrames(2);
    EXPECT_FALSE(battle->IsRunOutOfTimeAttached());
    world.StepSeconds(HitSeconds);
    EXPECT_FALSE(battle->gameOverTriggered);
    EXPECT_TRUE(battle->IsRunOutOfTimeAttached());
}

class TimerSliderTest : public ::testing::Test {
protected:
    // Members are set up in this order and taken down in reverse: raised exists before the handler
    // that counts in it, and the subscription goes before the world.
    TestWorld world{Frame};
    TimerSliderFinalBattle& bar = world.Spawn<TimerSliderFinalBattle>();
    int raised = 0;
    engine::Subscription out = bar.OnRunOutOfTime.Subscribe([this] { ++raised; });
};

TEST_F(TimerSliderTest, AFullFillRaisesOnceTheFrameAfterItShowsFull) {
    // A fill of 2 s stands at 0.5 after 1 s. The next 1.5 s take it past its end, and two seconds
    // more show that a full bar does not raise its event again.
    bar.IncreaseSliderOnTime(2.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.05f);
    EXPECT_EQ(raised, 0);
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(raised, 1);
    world.StepSeconds(2.0f);
    EXPECT_EQ(raised, 1);
}

TEST_F(TimerSliderTest, AStoppedFillNeverRaisesItsEvent) {
    struct Case {
        const char* name;
        bool toppedUp; // else emptied
        float stoppedAt;
        float afterHalfSecond; // the value half way through the quick run
        float end;
    };
    // Topping up starts where the bar stopped: from 0.25 it covers the other 0.75 in one second,
    // so half a second gives 0.25 + 0.375 = 0.625. Emptying shows 0.5 after half a second although
    // the bar stopped at 0.4, so it does not run down from the stopped value.
    const Case cases[] = {
        {"topped up", true, 0.25f, 0.625f, 1.0f},
        {"emptied", false, 0.4f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised = 0;
        // The bar is reused, and the first case leaves it at 1. Standing at 0.4 after 1.6 s of a 4
        // s fill shows that a new fill starts from 0.
        bar.IncreaseSliderOnTime(4.0f);
        world.StepSeconds(4.0f * c.stoppedAt);
        ASSERT_NEAR(bar.Value(), c.stoppedAt, 0.02f);
        if (c.toppedUp)
            bar.StopSliderTimer();
        else
            bar.SetTimerToZero();
        world.StepSeconds(0.5f);
        EXPECT_NEAR(bar.Value(), c.afterHalfSecond, 0.06f); // one frame either way
        // At most 3 s of the fill were left when it was stopped, so a fill still running would
        // have raised its event by now.
        world.StepSeconds(6.0f);
        EXPECT_FLOAT_EQ(bar.Value(), c.end);
        EXPECT_EQ(raised, 0);
    }
}

// The spot the flame stands on, from its place.
int SpotOf(const FlameMovementController& flame) {
    // Only x and y are compared, and exactly. This works as long as the flame is put on a spot
    // with that spot's own numbers. A flame that stands on no spot gives -1.
    const engine::Vector3 at = flame.GetTransform().Position();
    for (std::size_t i = 0; i < flame.posToAppear.size(); ++i)
        if (flame.posToAppear[i].x == at.x && flame.posToAppear[i].y == at.y) return static_cast<int>(i);
    return -1;
}

TEST(FlameMovementTest, TheFlameNeverShowsUpTwiceInARowAtTheSameSpot) {
    TestWorld world{Frame};
    engine::Random::Seed(3);
    engine::Object& object = world.CreateObject("Flame");
    object.SetActive(false);
    FlameMovementController& flame = object.AddComponent<FlameMovementController>();
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    flame.rends.emplace_back(&look);
    flame.posToAppear = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}};
    flame.inPosTime = 0.5f;
    // The flame starts unseen, so that its first fade in crosses to full alpha and is counted like
    // the later ones.
    look.color.a = 0.0f;
    object.SetActive(true);
    // One entry each time the flame has faded in whole: once per stay.
    std::vector<int> stays;
    float alpha = look.color.a;
    for (int f = 0; f < 2000; ++f) {
        world.StepFrames(1);
        // Takes the frame in which alpha reaches 1, not each frame at 1, so a long stay gives one
        // entry. The 2000 frames are 100 s, which has to be enough for more than 40 stays.
        if (look.color.a == 1.0f && alpha < 1.0f) stays.push_back(SpotOf(flame));
        alpha = look.color.a;
    }
    ASSERT_GT(stays.size(), 40u);
    EXPECT_NE(stays.front(), 0) << "the first spot differs from spot 0";
    std::set<int> used;
    for (std::size_t i = 0; i < stays.size(); ++i) {
        used.insert(stays[i]);
        if (i > 0) {
            EXPECT_NE(stays[i], stays[i - 1]) << "stay " << i;
        }
    }
    EXPECT_EQ(used.size(), 3u);
}

// With no spot or only one, no draw can differ from the last, and drawing again until it did would
// never end. The flame has to log an error instead and keep currentPos at 0.
TEST(FlameMovementTest, TooFewSpotsLeaveTheFlameStillAndTheGameRunning) {
    for (std::size_t spots : {0u, 1u}) {
        SCOPED_TRACE(spots);
        TestWorld world{Frame};
        engine::Object& object = world.CreateObject("Flame");
        object.SetActive(false);
        FlameMovementController& flame = object.AddComponent<FlameMovementController>();
        flame.posToAppear.assign(spots, engine::Vector3{2, 1, 0});
        flame.inPosTime = 0.5f;
        object.SetActive(true);
        world.StepSeconds(5.0f);
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "FlameMovementController"));
        EXPECT_EQ(flame.currentPos, 0);
    }
}

} // namespace
