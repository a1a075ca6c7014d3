/*
 * Checks the room whose door opens once its book has been read, both on a first visit and when
 * restored from the save. Build creates the scene around a given list of records, and the
 * controller picks its starting state from the first record of the room. Reading then marks that
 * record, holds the hero, switches the camera and leaves the later door step to a Waiter, so the
 * tests step time to see it.
 */
#include "puzzles/rooms/book/BookControllerPuzzle.h"
#include "engine/core/Object.h"
#include "foundation/util/Waiter.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class BookRoomTest : public ::testing::Test {
protected:
    static constexpr int Room = 40;

    // Starts the room with the given save records; an empty list stands for a first visit.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The old rig goes before the world is replaced, because it was built on that world and
        // must not outlive it.
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            // The room stays hidden until its fields are set and is activated as the last step, so
            // the controller does not come alive with half of its references missing.
            engine::Object& roomObject = r.CreateHidden("BookRoom");
            book = &roomObject.AddComponent<BookControllerPuzzle>();
            book->RoomIndex = Room;
            // Creates an object with the wanted visibility and stores it straight in the
            // controller's field, which is passed by reference.
            auto object = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& o = r.CreateObject(name);
                o.SetActive(shown);
                field = engine::Ref<engine::Object>(&o);
            };
            object(book->doorEnterObjerct, "Doorway", false);
            object(book->Camdoor, "DoorCamera", false);
            object(book->interactionBook, "Book", true);
            object(book->bookColliderObject, "BookCollider", false);
            engine::Object& doorObject = r.CreateObject("Door");
            // The leaf stands for the closed door: the tests read an active leaf as shut and an
            // inactive one as open.
            engine::Object& leaf = doorObject.CreateChild("Leaf");
            door = &doorObject.AddComponent<Door>();
            door->doorObject = engine::Ref<engine::Object>(&leaf);
            door->doorObjects = {engine::Ref<engine::Object>(&leaf)};
            book->doorEnter = engine::Ref<Door>(door);
            waiter = &r.CreateObject("Waiter").AddComponent<Waiter>();
            // Counts how often the wait runs out, so a test can tell one opening from two.
            waiter->actionsAfterWait.AddListener([this] { ++opened; });
            book->waiterCutscene = engine::Ref<Waiter>(waiter);
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }
    // An unset reference counts as not shown, so a missing object fails a check instead of being
    // dereferenced.
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    BookControllerPuzzle* book = nullptr;
    Door* door = nullptr;
    Waiter* waiter = nullptr;
    int opened = 0;
};

TEST_F(BookRoomTest, AFirstVisitAppendsOneBookRecordAndTheBookWaits) {
    Build();
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].QuestName, "BookQuest");
    EXPECT_EQ(rig->Records()[0].IsItDone, 0);
    EXPECT_TRUE(Shown(book->interactionBook));
    EXPECT_TRUE(door->doorObject->ActiveSelf());
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
}

TEST_F(BookRoomTest, ReadingMarksOnlyTheFirstRecordSendsNothingAndOpensTheDoorLater) {
    // Both records belong to this room, which shows that reading stops at the first match and does
    // not mark the rest.
    Build({TowerRig::Record(Room, "BookQuest", 0, 0, 0), TowerRig::Record(Room, "Other", 0, 0, 0)});
    book->CompleteRead();
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Records()[1].IsItDone, 0);
    EXPECT_TRUE(rig->AnalyticsSent().empty());
    EXPECT_FALSE(Shown(book->interactionBook));
    EXPECT_TRUE(Shown(book->Camdoor));
    EXPECT_TRUE(Shown(book->bookColliderObject));
    EXPECT_TRUE(rig->Holds(BookControllerPuzzle::HeroKey));
    world->StepSeconds(0.7f);
    EXPECT_EQ(opened, 1);
    book->CompleteRead(); // again: nothing more in the save, the waiter refuses a second wait meanwhile
    world->StepSeconds(2.5f);
    EXPECT_FALSE(rig->Holds(BookControllerPuzzle::HeroKey));
    // The second reading neither appended a record nor moved on to the one still open.
    EXPECT_EQ(rig->Records().size(), 2u);
    EXPECT_EQ(rig->Records()[1].IsItDone, 0);
}

TEST_F(BookRoomTest, ARevisitFindsTheDoorOpenAtOnce) {
    // With the record already done, the single frame stepped by Build is enough: no reading and no
    // wait are needed.
    Build({TowerRig::Record(Room, "BookQuest", 1, 0, 0)});
    EXPECT_FALSE(Shown(book->interactionBook));
    EXPECT_TRUE(Shown(book->doorEnterObjerct));
    EXPECT_FALSE(door->doorObject->ActiveSelf());
    EXPECT_TRUE(Shown(book->bookColliderObject));
}

TEST_F(BookRoomTest, OnlyTheFirstRecordOfTheRoomCounts) {
    // The finished record comes second, so a search for any finished record of the room would
    // wrongly open the door here.
    Build({TowerRig::Record(Room, "BookQuest", 0, 0, 0), TowerRig::Record(Room, "Other", 1, 0, 0)});
    EXPECT_TRUE(Shown(book->interactionBook));
    EXPECT_TRUE(door->doorObject->ActiveSelf());
}

} // namespace
