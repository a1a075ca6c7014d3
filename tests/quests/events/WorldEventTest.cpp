/*
 * Runs WorldEvent against live listeners in a world stepped at 0.05 s a frame and checks how long
 * the event counts as active. RaiseEvent starts a reaction in the listeners, which lasts for their
 * own duration, and the event ends with the first one to finish. The same shared event is raised
 * directly, through a quest action whose routine waits on it, and by a trigger zone. Looped cases
 * destroy their objects and step a frame, because the event and the world live on into the next
 * round.
 */
#include "quests/events/WorldEvent.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "quests/actions/QuestActionCallWorldEvent.h"
#include "quests/events/TriggerWorldEvent.h"
#include "quests/events/WorldEventListener.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class WorldEventTest : public ::testing::Test {
protected:
    // The object is switched off while the component is added, so the listener already has its
    // event and duration when SetActive(true) enables it.
    WorldEventListener& Listener(float duration) {
        engine::Object& object = world.CreateObject("Lamp");
        object.SetActive(false);
        WorldEventListener& listener = object.AddComponent<WorldEventListener>();
        listener.listeningEvent = event;
        listener.duration = duration;
        object.SetActive(true);
        return listener;
    }

    TestWorld world{1.0f / 20.0f};
    std::shared_ptr<WorldEvent> event = [] {
        auto made = std::make_shared<WorldEvent>();
        made->name = "LampsOn";
        return made;
    }();
};

TEST_F(WorldEventTest, NobodyListeningLeavesTheEventInactiveWithAWarning) {
    event->RaiseEvent();
    EXPECT_FALSE(event->IsActive);
    EXPECT_TRUE(world.log.Contains("There is no listener to event LampsOn"));
}

// The end is bracketed 0.1 s to either side. For {1, 3} the event is still active at 0.9 s and
// over at 1.1 s, while b, with 3 > 1.2, is still reacting.
TEST_F(WorldEventTest, TheEventStaysActiveUntilTheFirstListenerIsDone) {
    struct Case {
        float first, second;
        float activeUntil;
    };
    const Case cases[] = {{2.0f, 2.0f, 2.0f}, {1.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.05f}};
    for (const Case& c : cases) {
        WorldEventListener& a = Listener(c.first);
        WorldEventListener& b = Listener(c.second);
        int reactions = 0;
        // Both subscriptions are declared after the counter, so they are destroyed before the
        // variable their lambdas refer to.
        engine::Subscription countA = a.onEventExecuted.Subscribe([&] { ++reactions; });
        engine::Subscription countB = b.onEventExecuted.Subscribe([&] { ++reactions; });
        event->RaiseEvent();
        EXPECT_TRUE(event->IsActive);
        EXPECT_EQ(reactions, 2);
        // With zero durations there is no earlier moment to sample: the event is over within a
        // frame or so, and just the check after 0.2 s applies.
        if (c.activeUntil > 0.1f) {
            world.StepSeconds(c.activeUntil - 0.1f);
            EXPECT_TRUE(event->IsActive) << c.first;
        }
        world.StepSeconds(0.2f);
        EXPECT_FALSE(event->IsActive) << c.first;
        EXPECT_EQ(b.IsReacting(), c.second > c.first + 0.2f) << "the longer one is still in its wait";
        engine::Destroy(a.GetObject());
        engine::Destroy(b.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(WorldEventTest, AListenerGoneMidWaitEndsTheEventAndTheQuestGoesOn) {
    for (const bool destroyed : {false, true}) {
        WorldEventListener& listener = Listener(30.0f);
        NPC_QuestSystem& runner = world.CreateObject("Dog").AddComponent<NPC_QuestSystem>();
        auto call = std::make_shared<QuestActionCallWorldEvent>();
        call->worldEvent = event;
        bool done = false;
        // The lambda captures nothing because the closure is a temporary that is gone when the
        // coroutine resumes. What the routine needs comes in as parameters, and the references it
        // keeps point to objects that outlive the wait.
        runner.StartRoutine(
            [](QuestActionCallWorldEvent& action, NPC_QuestSystem& owner, bool& end) -> engine::Routine {
                co_await action.StartActionRoutine(owner);
                end = true;
            }(*call, runner, done));
        world.StepSeconds(1.0f);
        ASSERT_TRUE(event->IsActive);
        EXPECT_FALSE(done) << "the quest waits while the lamp reacts";
        if (destroyed)
            engine::Destroy(listener.GetObject());
        else
            listener.GetObject().SetActive(false);
        world.StepFrames(2);
        EXPECT_FALSE(event->IsActive) << (destroyed ? "destroyed" : "switched off");
        EXPECT_TRUE(done);
        engine::Destroy(runner.GetObject());
        // In the destroyed round the listener reference no longer names a usable object, so just
        // the switched-off one is destroyed here.
        if (!destroyed) engine::Destroy(listener.GetObject());
        world.StepFrames(1);
    }
}

TEST_F(WorldEventTest, ALoadedSlotStartsWithTheEventInactive) {
    Listener(30.0f);
    event->RaiseEvent();
    // The listener is still inside its 30 s wait, so it is the reset that clears the flag and not
    // a finished reaction.
    event->ResetRuntimeState();
    EXPECT_FALSE(event->IsActive);
}

TEST_F(WorldEventTest, EachTimeTheHeroEntersTheZoneRaisesTheEventAgain) {
    WorldEventListener& listener = Listener(0.0f);
    int reactions = 0;
    engine::Subscription count = listener.onEventExecuted.Subscribe([&] { ++reactions; });
    engine::Object& zone = world.CreateObject("Zone");
    zone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    zone.AddComponent<TriggerWorldEvent>().eventToTrigger = event;
    engine::Object& hero = world.CreateObject("Hero");
    hero.tag = "Player";
    // Starting five units away makes the first move to the origin a real entry. Each visit then
    // stays three frames inside and three outside, so two visits give two entries.
    hero.transform.SetPosition({5.0f, 0.0f, 0.0f});
    hero.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    hero.AddComponent<engine::BoxCollider2D>();
    for (int visit = 0; visit < 2; ++visit) {
        hero.transform.SetPosition({0.0f, 0.0f, 0.0f});
        world.StepFrames(3);
        hero.transform.SetPosition({5.0f, 0.0f, 0.0f});
        world.StepFrames(3);
    }
    EXPECT_EQ(reactions, 2);
}

} // namespace
