/*
 * Checks the collecting of the three star fragments against one shared save. PickUpStarFragment
 * raises the count, sets the flag of the fragment's place, raises its own event and switches the
 * object off. The guide is registered in the hub with a single event, so the test can hear whether
 * the third pickup calls it.
 */
#include "items/pickups/PickStarFragment.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each fragment counts and marks its place; only the third calls the guide's event "29B", and none
// enters the bag.
TEST(PickStarFragmentTest, EachFragmentMarksItsPlaceAndTheThirdCallsTheGuide) {
    TestWorld world;
    HubRig rig{world};
    CoronyaEventController& guide = world.Spawn<CoronyaEventController>();
    guide.coronyaEventsData = std::make_shared<CoronyaEventsData>();
    CoronyaEventsData::Event third;
    third.eventIndex = PickStarFragment::ThirdFragmentEvent;
    // The type goes with the IRLEventCalled event that the test subscribes to below; its handler
    // counts calls carrying the third fragment's id.
    third.eventType = CoronyaEventsData::MessageEventType::IRL;
    guide.coronyaEventsData->Events = {third};
    rig.hub->coronyaEventController = engine::Ref<CoronyaEventController>(&guide);
    int called = 0;
    const engine::Subscription heard = guide.IRLEventCalled.Subscribe([&called](const std::string& id) {
        if (id == PickStarFragment::ThirdFragmentEvent) ++called;
    });
    struct Case {
        PickStarFragment::Type type;
        // A pointer to member lets one loop check a different save field for each place.
        int SaveData::*flag;
        int calledAfter;
    };
    // The order matters: the count builds up over the cases, and the guide may be called at the
    // third pickup but not before.
    const Case cases[] = {{PickStarFragment::Type::Beach, &SaveData::beachStarTaken, 0},
                          {PickStarFragment::Type::Mountain, &SaveData::mountainStarTaken, 0},
                          {PickStarFragment::Type::Jungle, &SaveData::jungleStarTaken, 1}};
    int taken = 0;
    for (const Case& c : cases) {
        PickStarFragment& fragment = world.Spawn<PickStarFragment>();
        fragment.type = c.type;
        int collected = 0;
        // Declared after collected, so the subscription is destroyed before the counter its
        // handler refers to.
        const engine::Subscription seen =
            fragment.eventWhenCollected.Subscribe([&collected] { ++collected; });
        fragment.PickUpStarFragment();
        ++taken;
        EXPECT_EQ(SaveData::current().starFragmentsCollected, taken);
        EXPECT_EQ(SaveData::current().*c.flag, 1) << taken;
        EXPECT_EQ(called, c.calledAfter) << taken;
        EXPECT_EQ(collected, 1);
        EXPECT_FALSE(fragment.GetObject().ActiveSelf());
    }
    EXPECT_TRUE(rig.hero->inventory->Items().empty()) << "the fragments stay out of the bag";
}

} // namespace
