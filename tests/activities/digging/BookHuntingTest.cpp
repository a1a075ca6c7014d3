#include "activities/digging/BookHunting.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

class BookHuntingTest : public ::testing::Test {
protected:
    void TearDown() override { SaveData::current(nullptr); }

    BookHunting& Spot(int book) {
        engine::Object& place = world.CreateObject("Spot" + std::to_string(book));
        place.SetActive(false);
        area = &place.AddComponent<engine::BoxCollider2D>();
        area->isTrigger = true;
        mark = &place.AddComponent<engine::SpriteRenderer>();
        BookHunting& spot = place.AddComponent<BookHunting>();
        spot.bookID = book;
        spot.mark = mark;
        place.SetActive(true);
        world.StepFrames(1);
        return spot;
    }
    int Records(int book) const {
        int count = 0;
        for (const HanzoBookHuntSaveData& record : SaveData::current().HanzoBooksData)
            count += record.bookID == book ? 1 : 0;
        return count;
    }

    TestWorld world;
    engine::BoxCollider2D* area = nullptr;
    engine::SpriteRenderer* mark = nullptr;
};

TEST_F(BookHuntingTest, TheSpotKnowsItsBookFromTheSave) {
    struct Case {
        const char* name;
        std::vector<HanzoBookHuntSaveData> saved;
        int records; // of book 4 afterwards
        bool done;   // the spot shows dug and lends no shovel
        bool shown;  // its mark is drawn on the ground: revealed and not dug
    };
    const Case cases[] = {
        {"first visit", {}, 1, false, false},
        {"revealed, not dug", {{4, 1, 0, 0}}, 1, false, true},
        {"dug up", {{4, 1, 1, 0}}, 1, true, false},
        {"back on its pedestal", {{4, 1, 1, 1}}, 1, true, false},
        {"another book's record", {{3, 1, 1, 0}}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::current(nullptr);
        SaveData::current().HanzoBooksData = c.saved;
        BookHunting& spot = Spot(4);
        EXPECT_EQ(Records(4), c.records);
        EXPECT_EQ(spot.alreadyDone, c.done);
        EXPECT_EQ(area->Enabled(), !c.done);
        EXPECT_EQ(mark->Enabled(), c.shown);
        // A second load of the scene makes no second record.
        world.runtime.Destroy(spot.GetObject());
        world.StepFrames(1);
        Spot(4);
        EXPECT_EQ(Records(4), c.records);
    }
}

} // namespace
