#include "npc/older/Behaviours.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using Type = BehaviourType;

Behaviours::BehaviourSet Starting(const std::vector<int>& hours) {
    Behaviours::BehaviourSet set;
    const Type types[] = {Type::IdleAnimation, Type::Activity1, Type::Absent, Type::FollowPath};
    for (std::size_t i = 0; i < hours.size(); ++i)
        set.components.push_back({types[i % 4], hours[i], {{static_cast<float>(i), 0.0f}}, false});
    return set;
}

TEST(BehavioursTest, TheChoiceByHourCountsMidnightAsTwentyFourAndWrapsTheLastEntry) {
    struct Case {
        std::vector<int> hours;
        int hour;
        Type current;
        int entry;
    };
    const Case cases[] = {
        // Six, noon and eight: 6 to 11 the first, 12 to 19 the second, the evening and night the third.
        {{6, 12, 20}, 6, Type::Absent, 0},
        {{6, 12, 20}, 11, Type::Absent, 0},
        {{6, 12, 20}, 12, Type::Absent, 1},
        {{6, 12, 20}, 19, Type::Absent, 1},
        {{6, 12, 20}, 20, Type::Absent, 2},
        {{6, 12, 20}, 23, Type::Absent, 2},
        {{6, 12, 20}, 0, Type::Absent, 2},
        {{6, 12, 20}, 5, Type::Absent, 2},
        // Midnight, eight and four: half past midnight reads 24 and takes the entry of 16; three the first.
        {{0, 8, 16}, 0, Type::Absent, 2},
        {{0, 8, 16}, 3, Type::Absent, 0},
        {{0, 8, 16}, 8, Type::Absent, 1},
        // An entry at 24 is the one for the hour of midnight.
        {{6, 12, 24}, 0, Type::Absent, 2},
        {{6, 12, 24}, 13, Type::Absent, 1},
        // One entry, or a current type of None, always the first.
        {{9}, 3, Type::Absent, 0},
        {{6, 12, 20}, 14, Type::None, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Behaviours::ChooseEntry(Starting(c.hours), c.hour, c.current), c.entry)
            << "hour " << c.hour << " over " << c.hours.size() << " entries from " << c.hours.front();
    EXPECT_EQ(Behaviours::ChooseEntry(Starting({}), 7, Type::Absent), -1);
}

TEST(BehavioursTest, AnEntryOfATypeIsTheLastOfThatType) {
    Behaviours::BehaviourSet set = Starting({6, 12, 20});
    set.components[2].behaviour = Type::IdleAnimation;
    EXPECT_EQ(Behaviours::LastEntryOf(set, Type::IdleAnimation), 2);
    EXPECT_EQ(Behaviours::LastEntryOf(set, Type::SpecialActivity), -1);
}

} // namespace
