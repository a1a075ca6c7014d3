/*
 * Runs the mini fight and its phases in a stepped world, with seeded draws and a dialogue box that
 * confirms itself. The room tests queue stub phases: the controller begins one, hears of its end
 * through the static OnPhaseEnded event and goes on to the next, until the father is defeated and
 * the room counts as won. That event and the current save outlive a single room, so the queue test
 * gives each case a new save and checks that no listener is left. The other tests drive the real
 * phases, the energy ball, the shield, the blocker and the delayed colliders directly.
 */
#include "bosses/BossShield.h"
#include "bosses/ColliderEnablerOnTime.h"
#include "bosses/MiniFightEnergyBall.h"
#include "bosses/SceneSpecialObjectsBlocker.h"
#include "bosses/minifight/CloneWheelClone.h"
#include "bosses/minifight/CloneWheelPhase.h"
#include "bosses/minifight/FirePhase.h"
#include "bosses/minifight/MiniFightController.h"
#include "bosses/minifight/MirrorPhase.h"
#include "bosses/minifight/ShadowClonePhase.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubDialogue.h"
#include "npc/older/NPCController.h"
#include "tests/support/HubRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Steps of 0.05 s; the waits below are whole multiples of it.
constexpr float Frame = 1.0f / 20.0f;
using Kind = MiniFightController::CurrentPhase;

// A dialogue box whose every line is confirmed the moment its arrow shows.
class PassingDialogue final : public HubDialogue {
public:
    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string&, const std::string& key) override {
        lines.push_back(key);
    }
    void ForceShowFullDialog() override {}
    void NPCDialogShowNextArrow() override {}
    engine::Routine WaitForInputAndCheckDialogue() override { co_return; }
    void CloseNPCDialog() override {}

    std::vector<std::string> lines;
};

// A phase that ends as soon as it begins, counting its runs.
class InstantPhase final : public MF_Phase {
public:
    // The end is reported from inside BeginPhase, so the controller has to cope with a phase that
    // is over before its begin call returns. The count goes up first and is therefore right by the
    // time the end is heard.
    void BeginPhase() override {
        ++begun;
        EndPhase();
    }
    int begun = 0;
};

class MiniFightTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world, HubRig::Parts{.walking = true}};
    PassingDialogue dialogue;

    void SetUp() override {
        engine::Random::Seed(11);
        // The installed pointer refers to a member of this fixture, so TearDown has to clear it.
        HubDialogue::Install(&dialogue);
        SaveData::current(std::make_shared<SaveData>());
    }
    void TearDown() override { HubDialogue::Install(nullptr); }

    // What Build made, for the tests to look at. The pointers own nothing and are of use only
    // while the world lives.
    struct Room {
        MiniFightController* fight;
        InstantPhase* fire;
        InstantPhase* mirror;
        SavePuzzleController* save;
        NPCController* father;
    };
    // Wires a room whose fight has only a fire and a mirror phase, so any other kind in the queue
    // finds nothing to run. The root is activated last, when all references are set.
    Room Build(std::vector<Kind> queue) {
        engine::Object& root = world.CreateObject("MiniFight");
        root.SetActive(false);
        MiniFightController& fight = root.AddComponent<MiniFightController>();
        InstantPhase& fire = root.AddComponent<InstantPhase>();
        InstantPhase& mirror = root.AddComponent<InstantPhase>();
        SavePuzzleController& save = root.AddComponent<SavePuzzleController>();
        // The index is fixed by hand, and the flag below keeps the start from assigning another.
        // The save entry in the test of a won room uses the same 78.
        save.RoomIndex = 78;
        save.skipAssignIndexOnStart = true;
        fight.savePuzzle = &save;
        fight.firePhase = &fire;
        fight.mirrorPhase = &mirror;
        fight.PhasesQueue = std::move(queue);
        NPCController& father = world.CreateObject("ZadDad").AddComponent<NPCController>();
        fight.zadDadController = &father;
        root.SetActive(true);
        return {&fight, &fire, &mirror, &save, &father};
    }
};

TEST_F(MiniFightTest, TheQueuePlaysItsPhasesInOrderSkippingUnknownEntriesAndThenEnds) {
    struct Case {
        const char* name;
        std::vector<Kind> queue;
        int fireRuns;
        int mirrorRuns;
        int skipped; // entries with no phase: an unknown value, or a kind this room lacks
    };
    // Two things lead to a skip: a number with no kind behind it, made by the cast, and a real
    // kind whose phase was not set. In Fire, 7, Mirror the 7 is logged and passed over and the
    // other two still run, hence 1, 1, 1.
    const Case cases[] = {
        {"empty", {}, 0, 0, 0},
        {"fire then mirror", {Kind::Fire, Kind::Mirror}, 1, 1, 0},
        {"the same kind twice", {Kind::Fire, Kind::Fire}, 2, 0, 0},
        {"an unknown value", {Kind::Fire, static_cast<Kind>(7), Kind::Mirror}, 1, 1, 1},
        {"only unknown values", {static_cast<Kind>(-1), static_cast<Kind>(9)}, 0, 0, 2},
        {"a kind without its phase", {Kind::ShadowClone, Kind::Mirror}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.log.Clear();
        dialogue.lines.clear();
        // The case before has won room 78, and a room saved as won has no fight, so each case
        // needs a fresh save.
        SaveData::current(std::make_shared<SaveData>());
        const Room room = Build(c.queue);
        room.fight->StartFigh();
        EXPECT_TRUE(room.fight->IsSubscribed());
        // Half a minute has to cover the opening and the ending; the stub phases take no time
        // themselves.
        world.StepSeconds(30.0f);
        EXPECT_EQ(room.fire->begun, c.fireRuns);
        EXPECT_EQ(room.mirror->begun, c.mirrorRuns);
        EXPECT_EQ(world.log.Count("has no phase; it is skipped"), c.skipped);
        EXPECT_EQ(world.log.Count("Mini fight: the father is defeated"), 1);
        // The three lines are the same for every queue, the empty one too: there the fight goes
        // from its opening straight to the defeat.
        EXPECT_EQ(dialogue.lines,
                  (std::vector<std::string>{MiniFightController::OpeningLine, MiniFightController::DefeatLine,
                                            MiniFightController::FarewellLine}));
        // The room is won and no fight listens for phases any more.
        EXPECT_TRUE(room.save->CheckPuzzleStatus());
        EXPECT_FALSE(room.fight->IsSubscribed());
        // The event is static, so a listener left here would also answer to the phases of the next
        // case's room.
        EXPECT_FALSE(MiniFightController::OnPhaseEnded.HasListeners());
        for (const char* key : {MiniFightController::OpeningKey, MiniFightController::EndingKey})
            EXPECT_FALSE(rig.hero->IsHeld(key)) << key;
        room.fight->GetObject().SetActive(false);
        room.father->GetObject().SetActive(false);
    }
}

TEST_F(MiniFightTest, AWonRoomOpensWithoutAFatherOrAFight) {
    // The entry is in the save before Build, so the room finds itself won when it starts.
    // StartFigh must then do nothing: no subscription, no phase and no line.
    SaveData::current().Dungeonquest.push_back({78, "MiniFight", 1, 0, 0});
    const Room room = Build({Kind::Fire});
    room.fight->StartFigh();
    world.StepSeconds(10.0f);
    EXPECT_FALSE(room.father->GetObject().ActiveSelf());
    EXPECT_EQ(room.fire->begun, 0);
    EXPECT_FALSE(room.fight->IsSubscribed());
    EXPECT_TRUE(dialogue.lines.empty());
}

TEST_F(MiniFightTest, ASecondHitDuringARestartIsIgnoredAndTheHeroIsLetGo) {
    const Room room = Build({Kind::Fire});
    room.fight->StartFigh();
    // Half a second is still within the opening, so the hit has an opening to break off. The
    // second ResetFight adds no log line, and three seconds later isReseting is still set although
    // both holds on the hero are gone.
    world.StepSeconds(0.5f);
    room.fight->ResetFight();
    room.fight->ResetFight();
    world.StepSeconds(3.0f);
    EXPECT_EQ(world.log.Count("Mini fight: Zad is hit, the room starts again"), 1);
    EXPECT_TRUE(room.fight->isReseting);
    EXPECT_FALSE(rig.hero->IsHeld(MiniFightController::DeadKey));
    EXPECT_FALSE(rig.hero->IsHeld(MiniFightController::OpeningKey));
    // The restart stopped the opening: no phase began.
    EXPECT_EQ(room.fire->begun, 0);
}

// Thin content: every "draw again until different" of the phases takes a single draw instead.
TEST(MiniFightDrawTest, DrawsNeverRepeatWithTwoOrMoreAndNeverHangWithFewer) {
    engine::Random::Seed(3);
    // With fewer than two entries a repeat cannot be avoided, so counts of 0 and 1 both have to
    // give index 0. From two on the result must differ from the previous one.
    for (int count : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        int previous = 0;
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            // Both functions have the same signature and are held to the same rules. They get the
            // same previous and fill one set, while only DrawPattern moves previous on below.
            for (int (*drawer)(int, int) : {&FirePhase::DrawPattern, &ShadowClonePhase::DrawPath}) {
                const int next = drawer(count, previous);
                EXPECT_GE(next, 0);
                EXPECT_LT(next, count < 1 ? 1 : count);
                if (count >= 2) {
                    EXPECT_NE(next, previous);
                }
                seen.insert(next);
            }
            previous = FirePhase::DrawPattern(count, previous);
        }
        // Over the 300 rounds every index must come up: 0 to 4 for a count of five, and just 0 for
        // a count of none or one.
        EXPECT_EQ(static_cast<int>(seen.size()), count < 1 ? 1 : count);
    }
    // With two the turns alternate strictly.
    int at = 0;
    for (int turn = 0; turn < 10; ++turn) {
        // With two entries the only draw left is the other one, so from 0 the turns go 1, 0, 1 and
        // so on.
        const int next = FirePhase::DrawPattern(2, at);
        EXPECT_EQ(next, 1 - at);
        at = next;
    }
}

TEST_F(MiniFightTest, PhasesWithTooLittleContentSayItAndStillEnd) {
    engine::Object& root = world.CreateObject("Phases");
    FirePhase& fire = root.AddComponent<FirePhase>();
    // A single pattern cannot change from turn to turn. The phase has to say so in the log, still
    // play its three turns and report its end once.
    fire.firePatterns = {engine::Ref<engine::Object>(&world.CreateObject("OnlyPattern"))};
    int ended = 0;
    engine::Subscription counting = MiniFightController::OnPhaseEnded.Subscribe([&ended] { ++ended; });
    fire.BeginPhase();
    world.StepSeconds(20.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fire.turnsPlayed, 3);
    EXPECT_TRUE(world.log.Contains("FirePhase needs at least two fire patterns and has 1"));

    // A wheel of as many spots as clones: every figure still gets a spot.
    CloneWheelPhase& wheel = root.AddComponent<CloneWheelPhase>();
    std::vector<CloneWheelClone*> figures;
    // Three clones and the father make four figures. The father is held in a field of his own, not
    // in the list of clones.
    for (int i = 0; i < 4; ++i) {
        CloneWheelClone& figure = world.CreateObject("Figure").AddComponent<CloneWheelClone>();
        figures.push_back(&figure);
        if (i < 3)
            wheel.clones.emplace_back(&figure);
        else
            wheel.zadDadController = &figure;
    }
    for (std::size_t spots : {4u, 3u, 1u}) {
        SCOPED_TRACE(spots);
        wheel.cloneSpawnPositions.clear();
        for (std::size_t s = 0; s < spots; ++s)
            wheel.cloneSpawnPositions.push_back({static_cast<float>(s) * 2.0f, 0.0f, 0.0f});
        // The record of who stands where is emptied and sized to the spots, so that nothing from
        // the previous number of spots remains in it.
        wheel.clonesOnPositions.assign(spots, {});
        // The placing is drawn at random, so it is repeated twenty times for each number of spots.
        for (int round = 0; round < 20; ++round) {
            wheel.PlaceFigures();
            std::set<const CloneWheelClone*> placed;
            for (const engine::Ref<CloneWheelClone>& on : wheel.clonesOnPositions)
                if (on) placed.insert(on.Get());
            EXPECT_EQ(placed.size(), spots); // each spot holds one figure, none twice
            for (CloneWheelClone* figure : figures) {
                // Figures with no entry in the record must still stand within the wheel. The spots
                // lie 2 apart, so with three of them x runs from 0 to 4, and with one it can only
                // be 0.
                const float x = figure->GetTransform().Position().x;
                EXPECT_TRUE(x >= 0.0f && x <= 2.0f * static_cast<float>(spots - 1));
            }
            // Four spots have room for all four figures, so the father must be in the record. With
            // fewer spots he may be left out of it.
            if (spots == 4) {
                EXPECT_EQ(placed.count(wheel.zadDadController.Get()), 1u);
            }
        }
    }
}

TEST_F(MiniFightTest, TheMirrorSweepLightsOneLaserAtATimeAndTurnsAtTheEnds) {
    struct Case {
        int lasers;
        std::vector<int> order; // the lit laser, each change once
    };
    // Where there is more than one laser the sweep starts at laser 1, not 0, and turns at both
    // ends: with four it goes up to 3, down to 0 and up again. A single laser just stays lit.
    const Case cases[] = {
        {1, {0}},
        {2, {1, 0, 1, 0, 1}},
        {4, {1, 2, 3, 2, 1, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lasers);
        engine::Object& root = world.CreateObject("Mirror");
        MirrorPhase& phase = root.AddComponent<MirrorPhase>();
        std::vector<engine::Object*> lasers;
        for (int l = 0; l < c.lasers; ++l) {
            engine::Object& laser = world.CreateObject("Laser" + std::to_string(l));
            lasers.push_back(&laser);
            phase.lasers.emplace_back(&laser);
        }
        phase.startLaserDelay = 0.5f;
        phase.BeginPhase(); // no path: the father is at his spot at once
        std::vector<int> order;
        std::vector<int> runs;
        // Watches for at most 120 frames, 6 s, and stops once one change more than expected is
        // seen, so that the last expected stay has been watched to its end. A single laser never
        // changes and uses all 120 frames.
        for (int frame = 0; frame < 120 && order.size() < c.order.size() + 1; ++frame) {
            world.StepFrames(1);
            int lit = -1, count = 0;
            for (int l = 0; l < c.lasers; ++l)
                if (lasers[static_cast<std::size_t>(l)]->ActiveSelf()) {
                    lit = l;
                    ++count;
                }
            EXPECT_LE(count, 1);
            if (lit < 0) continue;
            // A stay is a run of frames with the same laser lit: order keeps the laser, and runs
            // keeps the number of frames at the same index.
            if (order.empty() || order.back() != lit) {
                order.push_back(lit);
                runs.push_back(0);
            }
            ++runs.back();
        }
        // Drops the one extra change the loop waits for. A sweep with too few changes keeps its
        // shorter list and fails the comparison.
        order.resize(std::min(order.size(), c.order.size()));
        EXPECT_EQ(order, c.order);
        if (c.lasers == 4) {
            // An end laser stays lit through the turn: three steps against an inner laser's one.
            EXPECT_EQ(runs[2], 3 * runs[1]);
            EXPECT_EQ(runs[5], 3 * runs[4]);
        }
        // The second hit must not end the phase again: the log may hold only one end, and every
        // laser has to be off.
        phase.ZadDadHit();
        phase.ZadDadHit();
        world.StepSeconds(3.0f);
        for (engine::Object* laser : lasers)
            EXPECT_FALSE(laser->ActiveSelf());
        EXPECT_EQ(world.log.Count("Mirror phase: ends"), 1);
        // The cases share one log, so it is cleared for the next count of ends to start from zero.
        world.log.Clear();
        root.SetActive(false);
    }
}

TEST_F(MiniFightTest, TheBallTellsTheHitOnZadBeforeItsEndAndAnAimlessBallEndsWithItsLife) {
    std::vector<std::string> told;
    // The hero himself is set apart from the tagged area, so the hit in the first part comes from
    // ZadArea.
    rig.hero->GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
    engine::Object& zadArea = world.CreateObject("ZadArea");
    zadArea.tag = "Player";
    zadArea.transform.SetPosition({3.0f, 0.0f, 0.0f});
    engine::BoxCollider2D& box = zadArea.AddComponent<engine::BoxCollider2D>();
    box.size = {1.0f, 1.0f};
    box.isTrigger = true;

    engine::Object& ballObject = world.CreateObject("Ball");
    // The ball stays inactive until its body, collider and listeners are in place, so its first
    // showing already finds them.
    ballObject.SetActive(false);
    ballObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::CircleCollider2D& area = ballObject.AddComponent<engine::CircleCollider2D>();
    area.radius = 0.25f;
    area.isTrigger = true;
    MiniFightEnergyBall& ball = ballObject.AddComponent<MiniFightEnergyBall>();
    // One list for all three events keeps their order, which is the point here: the hit has to be
    // told before the end.
    ball.OnHitZad.AddListener([&told] { told.push_back("zad"); });
    ball.OnHitZadDad.AddListener([&told] { told.push_back("father"); });
    ball.OnHitObject.AddListener([&told] { told.push_back("end"); });

    // Set down in Zad's area: the contact ends it at once.
    ballObject.transform.SetPosition({3.0f, 0.0f, 0.0f});
    ballObject.SetActive(true);
    world.StepFrames(3);
    EXPECT_EQ(told, (std::vector<std::string>{"zad", "end"}));
    EXPECT_FALSE(ballObject.ActiveSelf());

    // Shown exactly where it aims, it has no way to go and ends when its life runs out.
    told.clear();
    // The ball aims at a point AimAboveHero over the hero. Set down on that very point, its way to
    // the target has no length, and the direction must come out as 0, 0 rather than as a division
    // by zero. It is read with no frame stepped, so it has to be set on activation.
    ballObject.transform.SetPosition({0.0f, -4.0f + MiniFightEnergyBall::AimAboveHero, 0.0f});
    ballObject.SetActive(true);
    EXPECT_EQ(ball.currentDirection.x, 0.0f);
    EXPECT_EQ(ball.currentDirection.y, 0.0f);
    // The ball is still there after 4.8 s and gone after 5.2 s, so its life ends between the two.
    world.StepSeconds(4.8f);
    EXPECT_TRUE(ballObject.ActiveSelf());
    world.StepSeconds(0.4f);
    EXPECT_EQ(told, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(ballObject.ActiveSelf());
}

TEST_F(MiniFightTest, TheShieldsSecondFadeReplacesTheFirst) {
    engine::Object& shieldObject = world.CreateObject("Shield");
    BossShield& shield = shieldObject.AddComponent<BossShield>();
    engine::SpriteRenderer& look = shieldObject.AddComponent<engine::SpriteRenderer>();
    look.color = {0.2f, 0.4f, 0.6f, 0.0f};
    shield.shieldRenderer = &look;
    shield.FadeIn(1.0f);
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(look.color.a, BossShield::FullAlpha);
    // This fade in would run for 1 s. The fade out starts 0.1 s into it and is checked 0.7 s
    // later, when a fade in left running would be at 0.8 s and still lifting the alpha off 0.
    shield.FadeIn(1.0f);
    world.StepFrames(2);
    shield.FadeOut(0.5f);
    world.StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(look.color.a, 0.0f);
    // A fade may change only alpha; the other channels keep the values set above.
    EXPECT_FLOAT_EQ(look.color.r, 0.2f);
    EXPECT_FLOAT_EQ(look.color.b, 0.6f);
}

TEST_F(MiniFightTest, TheBlockerForbidsSpecialItemsAMomentAfterStartUntilItGoes) {
    rig.hero->CanOpenSpecialObjects = true;
    engine::Object& blockerObject = world.CreateObject("Blocker");
    blockerObject.AddComponent<SceneSpecialObjectsBlocker>();
    // One frame, 0.05 s, is too soon for the ban; at 0.25 s it holds. Hiding the blocker lifts it
    // at once, with no frame stepped.
    world.StepFrames(1);
    EXPECT_TRUE(rig.hero->CanOpenSpecialObjects);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(rig.hero->CanOpenSpecialObjects);
    blockerObject.SetActive(false);
    EXPECT_TRUE(rig.hero->CanOpenSpecialObjects);
}

TEST_F(MiniFightTest, DelayedCollidersComeOnLateAndAHideDropsThePendingEnabling) {
    engine::Object& holder = world.CreateObject("Delayed");
    holder.SetActive(false);
    engine::BoxCollider2D& box = holder.AddComponent<engine::BoxCollider2D>();
    // The collider is off from the start, so its enabling later can come only from the delay.
    box.SetEnabled(false);
    ColliderEnablerOnTime& delay = holder.AddComponent<ColliderEnablerOnTime>();
    delay.timeToEnableColliders = 0.5f;
    delay.colliders.emplace_back(&box);
    holder.SetActive(true);
    // With a delay of 0.5 s the collider is still off at 0.3 s and on at 0.7 s. Hiding the holder
    // turns it off at once.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(box.Enabled());
    world.StepSeconds(0.4f);
    EXPECT_TRUE(box.Enabled());
    holder.SetActive(false);
    EXPECT_FALSE(box.Enabled());
    holder.SetActive(true);
    // The holder is shown for 0.2 s, hidden and shown again. After 0.4 s more, the delay of the
    // earlier showing would be at 0.6 s and over, while the new one is only at 0.4 s, so the
    // collider must still be off. Another 0.2 s brings it on.
    world.StepSeconds(0.2f);
    holder.SetActive(false);
    holder.SetActive(true);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(box.Enabled()); // the first showing's enabling was dropped
    world.StepSeconds(0.2f);
    EXPECT_TRUE(box.Enabled());
}

} // namespace
