/*
 * Follows the glass room over two visits. Build starts a room on given records, and a second Build
 * with the records of the first plays the return. Reading marks the room as done at once, but its
 * glass pieces vanish only when the room is next started.
 */
#include "puzzles/rooms/glass/GlassRoomController.h"
#include "engine/core/Object.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class GlassRoomTest : public ::testing::Test {
protected:
    static constexpr int Room = 41;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig.reset();
        pieces.clear();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            engine::Object& roomObject = r.CreateHidden("GlassRoom");
            glass = &roomObject.AddComponent<GlassRoomController>();
            glass->RoomIndex = Room;
            // Creates a visible object, stores it in the given field of the room and lists it in
            // pieces, so that ShownPieces covers just what the room was given.
            auto object = [&](engine::Ref<engine::Object>& field, const char* name) {
                engine::Object& o = r.CreateObject(name);
                field = engine::Ref<engine::Object>(&o);
                pieces.push_back(&o);
            };
            object(glass->ItemContainer, "Container");
            object(glass->ItemScource, "ItemSource");
            object(glass->StatueGlass, "StatueGlass");
            object(glass->ItemScourceGlass, "GlassSource");
            // Activated after the fields are filled, because the room decides at its start whether
            // the glass is shown.
            roomObject.SetActive(true);
        });
        world->StepFrames(2);
    }
    int ShownPieces() const {
        int shown = 0;
        for (const engine::Object* piece : pieces)
            shown += piece->ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    GlassRoomController* glass = nullptr;
    std::vector<engine::Object*> pieces;
};

TEST_F(GlassRoomTest, AFirstVisitAppendsTheGlassRecordAndLeavesTheRoomAsItIs) {
    Build();
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].QuestName, "GlassQuest");
    EXPECT_EQ(ShownPieces(), 4);
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
}

TEST_F(GlassRoomTest, TheReadingMarksTheRoomOnceAndHidesItsGlassFromTheNextVisitOn) {
    // Two records share this room's ID under different quest names: the reading has to mark both,
    // not just the first match.
    Build({TowerRig::Record(Room, "GlassQuest", 0, 0, 0), TowerRig::Record(Room, "Other", 0, 0, 0)});
    glass->CompleteRead();
    glass->CompleteRead();
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Records()[1].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 2u); // one per record that became done, none the second time
    // Gives a delayed hiding time to happen, so the four pieces still shown are no accident of
    // timing.
    world->StepSeconds(0.5f);
    EXPECT_EQ(ShownPieces(), 4);
    // A copy is needed, because Build destroys the rig that holds these records before it makes
    // the new one.
    const std::vector<TowerQuestSaveData> kept = rig->Records();
    Build(kept);
    // Still two: a record is appended only when the room finds none, as on the first visit.
    EXPECT_EQ(rig->Records().size(), 2u);
    EXPECT_TRUE(glass->GlassCollected);
    EXPECT_EQ(ShownPieces(), 0);
}

} // namespace
