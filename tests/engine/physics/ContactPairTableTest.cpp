#include "engine/physics/ContactPairTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace engine;

namespace {

using Key = ContactPairTable::Key;

// Steps of pairs that come and go, some ended between steps, checked against a plain ordered map:
// every exit and every pair of a step goes out once, in key order, new ones marked new, and lookups
// stay right however the hash slots were reused and shifted.
TEST(ContactPairTableTest, AgreesWithAnOrderedMapOverManyStepsOfComingAndGoing) {
    TestWorld world;
    BoxCollider2D& a = world.CreateObject("A").AddComponent<BoxCollider2D>();
    BoxCollider2D& b = world.CreateObject("B").AddComponent<BoxCollider2D>();
    ContactPairTable table;
    std::map<Key, bool> model; // the pairs of the last step; the value is unused
    std::mt19937 random(7);
    std::vector<Key> universe;
    for (uint64_t x = 1; x <= 12; ++x)
        for (uint64_t y = x + 1; y <= 12; ++y)
            universe.push_back({x, y});

    for (uint32_t step = 1; step <= 400; ++step) {
        table.CompactOrder();
        // Some pairs end between steps, as when a collider is switched off.
        std::vector<Key> live(model.size());
        std::transform(model.begin(), model.end(), live.begin(),
                       [](const auto& entry) { return entry.first; });
        for (const Key& key : live)
            if (random() % 10 == 0) {
                const uint32_t slot = table.Find(key);
                ASSERT_NE(slot, ContactPairTable::kNone);
                table.Remove(slot);
                model.erase(key);
            }
        std::set<Key> now;
        const unsigned density = 1 + random() % 6;
        for (const Key& key : universe)
            if (random() % 8 < density) now.insert(key);
        for (const Key& key : now) {
            // Found once or twice, as a pair with several fixtures is.
            for (int touch = 0; touch < 1 + static_cast<int>(random() % 2); ++touch) {
                const uint32_t slot = table.Find(key);
                if (slot == ContactPairTable::kNone)
                    table.Add(key, a, b, step);
                else
                    table.At(slot).seen = step;
            }
        }

        std::vector<Key> exits, stays, enters;
        table.EndStep(
            step, [&](const ContactPairTable::Pair& pair) { exits.push_back(pair.key); },
            [&](uint32_t slot, bool isNew) { (isNew ? enters : stays).push_back(table.At(slot).key); });

        std::vector<Key> wantExits, wantStays, wantEnters;
        for (const auto& [key, unused] : model)
            if (!now.count(key)) wantExits.push_back(key);
        for (const Key& key : now)
            (model.count(key) ? wantStays : wantEnters).push_back(key);
        ASSERT_EQ(exits, wantExits) << "step " << step;
        ASSERT_EQ(stays, wantStays) << "step " << step;
        ASSERT_EQ(enters, wantEnters) << "step " << step;

        model.clear();
        for (const Key& key : now)
            model[key] = true;
        ASSERT_EQ(table.Count(), static_cast<int>(model.size()));
        for (const Key& key : universe) {
            const uint32_t slot = table.Find(key);
            ASSERT_EQ(slot != ContactPairTable::kNone, model.count(key) == 1) << "step " << step;
            if (slot != ContactPairTable::kNone) {
                EXPECT_TRUE(table.Holds(slot, key));
            }
        }
        std::vector<Key> ordered;
        for (uint32_t slot : table.Order())
            ordered.push_back(table.At(slot).key);
        ASSERT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
    }
}

TEST(ContactPairTableTest, NewPairsAreUnheardAndRemovedSlotsReadAsGone) {
    TestWorld world;
    BoxCollider2D& a = world.CreateObject("A").AddComponent<BoxCollider2D>();
    BoxCollider2D& b = world.CreateObject("B").AddComponent<BoxCollider2D>();
    ContactPairTable table;
    const uint32_t slot = table.Add({1, 2}, a, b, 1);
    table.At(slot).heardA = table.At(slot).heardB = true;
    table.EndStep(
        1, [](const auto&) {}, [](uint32_t, bool) {});
    table.Remove(slot);
    EXPECT_FALSE(table.Holds(slot, {1, 2}));
    EXPECT_EQ(table.Find({1, 2}), ContactPairTable::kNone);
    table.CompactOrder();
    const uint32_t again = table.Add({1, 2}, a, b, 2);
    EXPECT_FALSE(table.At(again).heardA);
    EXPECT_FALSE(table.At(again).heardB);
    EXPECT_EQ(table.At(again).a, &a);
}

} // namespace
