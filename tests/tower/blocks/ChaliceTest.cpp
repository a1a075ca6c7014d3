/*
 * Checks a bowl that is lit and put out, at once or over time, and the events that rooms use to
 * count lit bowls. An animated change on a bowl with a glow takes time, and its state and events
 * change only at the end; without a glow it is immediate. Build subscribes before activating the
 * bowl, so the initial state is heard as well. Tests about later changes clear the list or the
 * count after Build.
 */
#include "tower/blocks/Chalice.h"
#include "engine/core/Object.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using S = Enums::OnOffStates;

class ChaliceTest : public ::testing::Test {
protected:
    // A bowl with its flame, with or without a glow, counted as the pig room counts them.
    Chalice& Build(S initial, bool withGlow, bool big = false) {
        engine::Object& bowl = world.CreateObject("Bowl");
        // Inactive until wired, as activation applies the initial state and its events must find
        // the subscribers below.
        bowl.SetActive(false);
        Chalice& chalice = bowl.AddComponent<Chalice>();
        chalice.fire = engine::Ref<TweenUtilities>(&bowl.CreateChild("Flame").AddComponent<TweenUtilities>());
        if (withGlow)
            chalice.glow =
                engine::Ref<TweenUtilities>(&bowl.CreateChild("Glow").AddComponent<TweenUtilities>());
        chalice.turnOnDuration = 0.5f;
        chalice.initialState = initial;
        chalice.isItBigChalice = big;
        chalice.interactableModule = &bowl.CreateChild("Use");
        // This pair keeps a running count as a room would; the next pair records order and repeats
        // in a list.
        subscriptions.push_back(chalice.ChaliceTurnedOn.Subscribe([this] { ++lit; }));
        subscriptions.push_back(chalice.ChaliceTurnedOff.Subscribe([this] { --lit; }));
        subscriptions.push_back(chalice.OnChaliceTurnedOn.Subscribe([this] { events.push_back("on"); }));
        subscriptions.push_back(chalice.OnChaliceTurnedOff.Subscribe([this] { events.push_back("off"); }));
        // No frame is stepped: the initial state is in force as soon as the bowl is active.
        bowl.SetActive(true);
        return chalice;
    }

    TestWorld world;
    TowerRig rig{world};
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
    // Can go below zero: a bowl that starts out announces it, which takes a fresh count to -1.
    int lit = 0;
};

TEST_F(ChaliceTest, ABowlStartsInItsInitialStateAndALitOneSoundsAndSaysSo) {
    const struct {
        const char* name;
        S initial;
        bool big;
        int lit;
        const char* sound;
        int sounds;
    } cases[] = {
        {"out: silent, heard out", S::Off, false, -1, Chalice::TinySound, 0},
        {"lit, small: the small bowl's sound", S::On, false, 1, Chalice::TinySound, 1},
        {"lit, big: the big bowl's sound", S::On, true, 1, Chalice::BigSound, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        lit = 0;
        // The rig's sound counts run on through all the cases, so only the difference belongs to
        // this bowl.
        const int before = rig.Played(test.sound);
        Chalice& chalice = Build(test.initial, true, test.big);
        EXPECT_EQ(chalice.currentState, test.initial);
        EXPECT_EQ(lit, test.lit);
        EXPECT_EQ(rig.Played(test.sound) - before, test.sounds);
        // Holds for the bowl that is out too: its flame object stays active, so that flag does not
        // tell lit from out.
        EXPECT_TRUE(chalice.fire->GetObject().ActiveSelf());
    }
}

TEST_F(ChaliceTest, AnAnimatedChangeSaysSoOnceAtItsEnd) {
    Chalice& chalice = Build(S::Off, true);
    events.clear();
    chalice.TurnOn();
    // The sound comes at the start of the lighting, while the state still reads Off.
    EXPECT_EQ(rig.Played(Chalice::TinySound), 1);
    EXPECT_EQ(chalice.currentState, S::Off);
    // Just short of the 0.5 s set in Build; the next step ends at 0.55 s, just past it.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(events.empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"on"});
    EXPECT_EQ(chalice.currentState, S::On);
    chalice.TurnOff();
    world.StepSeconds(0.55f); // 0.1 s, then the glow's 0.5 s
    EXPECT_EQ(events, std::vector<std::string>{"on"});
    // Putting out takes 0.6 s in all, so 0.55 s is still silent and 0.65 s is past the end.
    world.StepSeconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
    EXPECT_FALSE(chalice.glow->GetObject().ActiveSelf());
}

TEST_F(ChaliceTest, ABowlWithoutGlowChangesAtOnce) {
    Chalice& chalice = Build(S::Off, false);
    // Nothing to wait for without a glow, so the state is read without stepping time.
    chalice.TurnOn();
    EXPECT_EQ(chalice.currentState, S::On);
    chalice.Toggle();
    EXPECT_EQ(chalice.currentState, S::Off);
}

// Rooms count lit bowls by the events: one up per lighting, one down per putting out, whatever the
// order, the repeats and the mix of animated and immediate changes, once each has ended.
TEST_F(ChaliceTest, ACountOfTheEventsStaysExactOverAnySequenceOfChanges) {
    enum Op { On, Off, OnNow, OffNow, Flip };
    // In the mixed case the count runs 1, 0, 1, 0, 1. Lighting a lit bowl immediately is not
    // filtered out, so two in a row give 2 although only one bowl burns.
    const struct {
        const char* name;
        std::vector<Op> ops;
        int lit;
        S state;
    } cases[] = {
        {"light and put out", {On, Off}, 0, S::Off},
        {"lit twice at once: counted twice, as the events say", {OnNow, OnNow}, 2, S::On},
        {"toggled three times", {Flip, Flip, Flip}, 1, S::On},
        {"animated and immediate mixed", {On, OffNow, On, Off, OnNow}, 1, S::On},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Chalice& chalice = Build(S::Off, true);
        // Reset after Build because the initial Off has already counted -1.
        lit = 0;
        for (Op op : test.ops) {
            switch (op) {
            case On:
                chalice.TurnOn();
                break;
            case Off:
                chalice.TurnOff();
                break;
            case OnNow:
                chalice.TurnOnImmediately();
                break;
            case OffNow:
                chalice.TurnOffImmediately();
                break;
            case Flip:
                chalice.Toggle();
                break;
            }
            // Longer than the 0.5 s of lighting and the 0.6 s of putting out. Changes that overlap
            // are not covered by this count.
            world.StepSeconds(0.8f); // every change ends before the next
        }
        EXPECT_EQ(lit, test.lit);
        EXPECT_EQ(chalice.currentState, test.state);
    }
}

TEST_F(ChaliceTest, HidingTheInteractionLeavesTheFlameAsItIs) {
    Chalice& chalice = Build(S::On, true);
    chalice.EnableInteraction(false);
    // Only the object used for interaction is hidden; state and flame are separate from it.
    EXPECT_FALSE(chalice.interactableModule->ActiveSelf());
    EXPECT_EQ(chalice.currentState, S::On);
    EXPECT_TRUE(chalice.fire->GetObject().ActiveSelf());
}

} // namespace
