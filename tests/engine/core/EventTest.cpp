/*
 * Checks an event and the tokens that hold its subscriptions. Subscribe hands back a token that
 * keeps the handler registered until it is released, destroyed or overwritten, while AddListener
 * registers without one. A raise works on the handlers present when it began, so handlers may
 * change the list while it runs.
 */
#include "engine/core/Event.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;

TEST(EventTest, CallsInSubscriptionOrderAndTwiceForADuplicate) {
    Event<int> e;
    std::vector<std::string> calls;
    auto handler = [&](int v) { calls.push_back("h" + std::to_string(v)); };
    Subscription a = e.Subscribe(handler);
    Subscription b = e.Subscribe([&](int v) { calls.push_back("g" + std::to_string(v)); });
    Subscription c = e.Subscribe(handler);
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"h1", "g1", "h1"}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> e;
    int first = 0, second = 0, late = 0;
    // Declared before the handler that captures them by reference, because it releases one and
    // fills the other during the raise.
    Subscription s2;
    Subscription added;
    Subscription s1 = e.Subscribe([&] {
        ++first;
        s2.Release(); // removes the next handler, but this raise still calls it
        if (!added.IsConnected()) added = e.Subscribe([&] { ++late; });
    });
    s2 = e.Subscribe([&] { ++second; });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 0);
    // The second handler stays at 1 because it was removed during the first raise. The one added
    // then now gets its first call.
    e.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 1);
}

TEST(EventTest, AHandlerMayRemoveItselfDuringTheRaise) {
    Event<> e;
    int calls = 0;
    Subscription self;
    self = e.Subscribe([&] {
        ++calls;
        self.Release();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, TokenUnsubscribesWhenDestroyedAndMayOutliveTheEvent) {
    int calls = 0;
    Subscription outlives;
    {
        Event<> e;
        {
            Subscription s = e.Subscribe([&] { ++calls; });
        }
        e.Invoke();
        EXPECT_EQ(calls, 0);
        outlives = e.Subscribe([&] { ++calls; });
        EXPECT_EQ(e.ListenerCount(), 1);
    }
    outlives.Release(); // the event is gone: harmless
    SUCCEED();
}

TEST(EventTest, ClearRemovesEverySubscriberAndReleasingTwiceIsHarmless) {
    Event<> e;
    int calls = 0;
    Subscription s = e.Subscribe([&] { ++calls; });
    // This listener has no token, so Clear is what removes it here.
    e.AddListener([&] { ++calls; });
    e.Clear();
    e.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsConnected());
    s.Release();
    s.Release();
    EXPECT_FALSE(e.HasListeners());
}

TEST(EventTest, MovedTokenKeepsTheSubscription) {
    Event<> e;
    int calls = 0;
    Subscription a = e.Subscribe([&] { ++calls; });
    Subscription b = std::move(a);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    // Assigning an empty token over a connected one ends the subscription it held.
    b = Subscription();
    e.Invoke();
    EXPECT_EQ(calls, 1);
}
