/*
 * Plays the final stage through its chambers, from laser to rune, bird, torch and clone hall, and
 * checks what opens each way on, where a pit returns the hero and when the floor pays. A test
 * calls Enter with the save records it wants, sets the hero on named objects with PutHeroAt and
 * then reads his position, the active view or the records. Puzzles are not played out: their
 * controllers are told to finish, or a beam is switched on directly. Because Enter replaces the
 * records and loads the scene again, it can be called once per case within one test.
 */
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/data/Items.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/sdl/FrameImage.h"
#include "engine/sdl/FramePainter.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/tools/MagnifyingGlass.h"
#include "puzzles/rooms/finalstage/ControllerRoomC.h"
#include "puzzles/rooms/finalstage/ControllerRoomTuraco.h"
#include "tests/content/PackRoadTest.h"
#include "tower/blocks/Door.h"
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FinalStageRoomTest : public PackRoadTest {
protected:
    // Replaces all records in the save, with none by default, and sets the hub's indices before
    // the scene loads, since the stage is built from them. Objects looked up before a call should
    // be looked up again after it.
    void Enter(std::vector<TowerQuestSaveData> records = {}) {
        SaveData::current().Dungeonquest = std::move(records);
        hub->currentSaveFileIndex = 1;
        hub->RoomSaveIndex = 30;
        EnterScene(content::FinalStageScene, 0.5f);
    }
    // Returns the first record with that id, or null. The pointer leads into the save's own list,
    // so it must not be kept across an Enter or anything that adds records.
    const TowerQuestSaveData* RecordOf(int id) const {
        for (const TowerQuestSaveData& record : SaveData::current().Dungeonquest)
            if (record.ID == id) return &record;
        return nullptr;
    }
    // Searches inactive objects too, because the tests ask for views and floors that are switched
    // off and read their ActiveSelf. The result is null if no object has the name.
    engine::Object* Named(const char* name) const {
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name) return object;
        return nullptr;
    }
    // The arguments are id, done, item: Record(id, 0, 1) is a room not finished whose item has
    // been collected.
    static TowerQuestSaveData Record(int id, int done, int item) {
        TowerQuestSaveData record;
        record.ID = id;
        record.IsItDone = done;
        record.ItemColected = item;
        return record;
    }
    // Sets the hero right on the object instead of walking him there, then gives whatever lies at
    // that place 0.3 seconds to act. By the time it returns he may therefore be somewhere else. A
    // missing place fails the test but returns only from this helper.
    void PutHeroAt(const char* name) {
        engine::Object* place = Named(name);
        ASSERT_NE(place, nullptr) << name;
        hero->GetObject().transform.SetPosition(place->transform.Position());
        world.StepSeconds(0.3f);
    }
};

// The clone hall keeps a record of its own, but the floor in play stays the last floor: the hub
// and the reward read it when the hero goes home.
TEST_F(FinalStageRoomTest, TheLastFloorStaysTheCurrentFloorWhateverTheCloneHallRecords) {
    struct Case {
        std::string behaviour;
        std::vector<TowerQuestSaveData> records;
        bool doorOpen;
    };
    // In the second case the clone hall's record is not done but has its item mark, and that mark
    // alone is expected to open the door. The third adds a finished floor record, which must not
    // change this.
    const Case cases[] = {
        {"a first visit", {}, false},
        {"the stage door opened before", {Record(content::FinalStageCloneRoomIndex, 0, 1)}, true},
        {"floor solved and paid",
         {Record(content::FinalStageRoomIndex, 1, 1), Record(content::FinalStageCloneRoomIndex, 0, 1)},
         true},
    };
    for (const Case& c : cases) {
        Enter(c.records);
        // Read after the load, as this is when the clone hall's own record could have replaced the
        // current floor.
        EXPECT_EQ(hub->RoomSaveIndex, content::FinalStageRoomIndex) << c.behaviour;
        ASSERT_NE(RecordOf(content::FinalStageRoomIndex), nullptr) << c.behaviour;
        ASSERT_NE(RecordOf(content::FinalStageCloneRoomIndex), nullptr) << c.behaviour;
        engine::Object* door = Named("StageDoor");
        ASSERT_NE(door, nullptr);
        // The green floor is looked up even while inactive, so a first visit compares false with
        // false instead of failing on a missing object.
        engine::Object* green = Named("CloneFloorGreen");
        ASSERT_NE(green, nullptr);
        EXPECT_EQ(green->ActiveSelf(), c.doorOpen) << c.behaviour << ": the floor turns green with the door";
    }
}

TEST_F(FinalStageRoomTest, TheRevealedMirrorLeadsIntoTheCloneHallAndThePlateHomeBack) {
    Enter();
    ControllerRoomC* room = world.runtime.FindObjectOfType<ControllerRoomC>();
    ASSERT_NE(room, nullptr);
    // Tried before the puzzle is finished, so the second try shows that finishing is what opens
    // the mirror. The test takes an x below 20 to mean the torch hall's side.
    PutHeroAt("StageMirrorPassage");
    EXPECT_LT(hero->GetObject().transform.Position().x, 20.0f) << "an unseen mirror leads nowhere";
    room->FinishPuzzle();
    // Lets the finishing sequence run out; the check after it makes sure the room no longer holds
    // the hero under its key.
    world.StepSeconds(6.0f);
    EXPECT_FALSE(hero->IsHeld(ControllerRoomC::HeroKey));
    PutHeroAt("StageMirrorPassage");
    engine::Object* arrival = Named("ArrivalFromMirror");
    ASSERT_NE(arrival, nullptr);
    EXPECT_NEAR(hero->GetObject().transform.Position().x, arrival->transform.Position().x, 0.3f);
    EXPECT_TRUE(Named("CloneHallView")->ActiveSelf());
    EXPECT_FALSE(Named("TorchHallView")->ActiveSelf());
    PutHeroAt("PlateHome");
    EXPECT_LT(hero->GetObject().transform.Position().x, 20.0f) << "back in the torch hall";
    EXPECT_TRUE(Named("TorchHallView")->ActiveSelf());
}

TEST_F(FinalStageRoomTest, ThePitSendsZadBackToTheCloneHallsStartInAPuff) {
    // The hero goes straight to the pit without passing the mirror, so this test says nothing
    // about which view is active.
    Enter();
    PutHeroAt("ClonePit");
    engine::Object* start = Named("CloneHallStart");
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(hero->GetObject().transform.Position().x, start->transform.Position().x, 0.3f);
    EXPECT_NEAR(hero->GetObject().transform.Position().y, start->transform.Position().y, 0.3f);
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

// The alcove beyond the stage door pays the floor once: a floor solved before pays nothing more.
TEST_F(FinalStageRoomTest, TheAlcovePaysTheFloorOnlyWhileItIsUnsolved) {
    struct Case {
        std::string behaviour;
        std::vector<TowerQuestSaveData> records;
        int shown;
    };
    const Case cases[] = {
        {"unsolved: the reward sequence runs", {Record(content::FinalStageCloneRoomIndex, 0, 1)}, 1},
        {"solved and paid: nothing",
         {Record(content::FinalStageRoomIndex, 1, 1), Record(content::FinalStageCloneRoomIndex, 0, 1)},
         0},
    };
    for (const Case& c : cases) {
        // One log serves both cases, so only the difference counts. The first case goes from 0 to
        // 1 and gives 1; the second starts at 1, stays there and gives 0.
        const int before = world.log.Count("Room 45: reward shown");
        Enter(c.records);
        PutHeroAt("RewardAlcove");
        world.StepSeconds(6.0f);
        EXPECT_EQ(world.log.Count("Room 45: reward shown") - before, c.shown) << c.behaviour;
        // Both cases end with the floor done, the first because the alcove finished it and the
        // second because the record was already so.
        EXPECT_EQ(RecordOf(content::FinalStageRoomIndex)->IsItDone, 1) << c.behaviour;
    }
}

// The stage opens in the laser chamber: the portal's arrival is there, under that chamber's view.
TEST_F(FinalStageRoomTest, TheStageOpensInTheLaserChamberUnderItsOwnView) {
    Enter();
    engine::Object* arrival = Named("FromHubPortal");
    ASSERT_NE(arrival, nullptr);
    // The chambers lie far apart in one scene, so a position well to the left tells the laser
    // chamber from the others.
    EXPECT_LT(arrival->transform.Position().x, -100.0f);
    for (const char* view : {"RuneHallView", "BirdHallView", "TorchHallView", "CloneHallView"})
        EXPECT_FALSE(Named(view)->ActiveSelf()) << view;
    EXPECT_TRUE(Named("LaserHallView")->ActiveSelf());
}

// Each window chamber's plate leads on only while the chamber's beam shows.
TEST_F(FinalStageRoomTest, AChambersPlateLeadsOnOnlyOnceItsBeamShows) {
    struct Case {
        const char* chamber;
        const char* fromView;
        const char* toView;
    };
    // The chamber's name is the prefix of the objects used below: Laser gives LaserBeam,
    // LaserArrival and LaserWayOn.
    const Case cases[] = {{"Laser", "LaserHallView", "RuneHallView"},
                          {"Rune", "RuneHallView", "BirdHallView"}};
    for (const Case& c : cases) {
        Enter();
        const std::string name = c.chamber;
        engine::Object* beam = Named((name + "Beam").c_str());
        engine::Object* arrival = Named((name + "Arrival").c_str());
        ASSERT_NE(beam, nullptr) << c.chamber;
        ASSERT_NE(arrival, nullptr) << c.chamber;
        PutHeroAt((name + "WayOn").c_str());
        // More than 10 units from the arrival point means the plate did not carry him over; the
        // try with the beam has to land within 0.3 of it.
        EXPECT_GT(std::abs(hero->GetObject().transform.Position().x - arrival->transform.Position().x), 10.0f)
            << c.chamber << ": no beam, no way on";
        // Takes the hero off the plate before the beam is shown, so that the next PutHeroAt is a
        // new arrival on it and not a continued stay.
        hero->GetObject().transform.SetPosition(hero->GetObject().transform.Position() +
                                                engine::Vector3{-2.0f, -2.0f, 0.0f});
        world.StepSeconds(0.2f);
        // Switching on the line's renderer is all that is done for the beam; the chamber's puzzle
        // stays unsolved, so the plate has to go by the beam itself.
        beam->GetComponent<engine::LineRenderer>()->SetEnabled(true);
        PutHeroAt((name + "WayOn").c_str());
        EXPECT_NEAR(hero->GetObject().transform.Position().x, arrival->transform.Position().x, 0.3f)
            << c.chamber;
        EXPECT_FALSE(Named(c.fromView)->ActiveSelf()) << c.chamber;
        EXPECT_TRUE(Named(c.toView)->ActiveSelf()) << c.chamber;
    }
}

TEST_F(FinalStageRoomTest, TheBirdChambersMirrorLeadsIntoTheTorchHallOnceTheBirdIsHome) {
    Enter();
    ControllerRoomTuraco* room = world.runtime.FindObjectOfType<ControllerRoomTuraco>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(Named("BirdPathLocked")->ActiveSelf()) << "rocks bar the way to the mirror";
    // Two separate steps: the path is unlocked and the puzzle finished, and the six seconds after
    // them let the hold on the hero end before he is moved.
    room->UnlockPath();
    room->FinishPuzzle();
    world.StepSeconds(6.0f);
    EXPECT_FALSE(hero->IsHeld(ControllerRoomTuraco::HeroKey));
    EXPECT_FALSE(Named("BirdPathLocked")->ActiveSelf());
    PutHeroAt("BirdMirrorPassage");
    engine::Object* arrival = Named("ArrivalInTorchHall");
    ASSERT_NE(arrival, nullptr);
    EXPECT_NEAR(hero->GetObject().transform.Position().x, arrival->transform.Position().x, 0.3f);
    EXPECT_NEAR(hero->GetObject().transform.Position().y, arrival->transform.Position().y, 0.3f);
    EXPECT_TRUE(Named("TorchHallView")->ActiveSelf());
}

TEST_F(FinalStageRoomTest, ABirdChamberPitSendsZadBackOnItsOwnSide) {
    struct Case {
        const char* pit;
        float side; // the sign of the point's x from the chamber's middle
    };
    // Multiplying by side lets one check serve both pits. With the middle at 100, a return to 97
    // from the west pit gives (97 - 100) * -1 = 3 and passes, while 103 would give -3 and fail.
    const Case cases[] = {{"BirdPitWest", -1.0f}, {"BirdPitEast", 1.0f}};
    for (const Case& c : cases) {
        Enter();
        // The view's own x serves as the chamber's middle, so the expected band, more than 1 and
        // less than 5 units away, moves with the chamber.
        const float middle = Named("BirdHallView")->transform.Position().x;
        PutHeroAt(c.pit);
        const engine::Vector3 at = hero->GetObject().transform.Position();
        EXPECT_GT((at.x - middle) * c.side, 1.0f) << c.pit;
        EXPECT_LT(std::abs(at.x - middle), 5.0f) << c.pit << ": clear of the pit";
        EXPECT_NEAR(at.y, -5.0f, 0.3f) << c.pit;
    }
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

// The rune chamber's four wall tablets carry the lock's code, and the golden glass from the bag shows
// it: under its lens each tablet's picture changes, and the plain tablets stay as they were once the
// lens is put away.
TEST_F(FinalStageRoomTest, TheGoldenGlassDrawsTheRunesOnTheFourTablets) {
    constexpr int Width = 960, Height = 540;
    Enter();
    // The beam is switched on directly to open the plate into the rune chamber, as in the test of
    // the plates.
    Named("LaserBeam")->GetComponent<engine::LineRenderer>()->SetEnabled(true);
    PutHeroAt("LaserWayOn");
    // The first and last pictures must match exactly round the tablets, so the chamber is given
    // three seconds to settle before the first one is painted.
    world.StepSeconds(3.0f);
    ASSERT_TRUE(Named("RuneHallView")->ActiveSelf());
    engine::sdl::FramePainter painter(world.runtime);
    painter.MatchScreen(Width, Height);
    // Each call paints into a new image and returns it, so the three pictures can be compared
    // later although the world has moved on.
    const auto paint = [&] {
        engine::sdl::FrameImage frame(Width, Height);
        painter.Paint(frame);
        return frame;
    };
    const engine::sdl::FrameImage plain = paint();
    const std::shared_ptr<ItemData> golden = content::FindItem(ItemData::goldenGlassId);
    ASSERT_TRUE(golden);
    // The lens is made from the item's own template at the hero's position, without opening the
    // bag. The two frames after it let the lens take effect before the picture is painted.
    engine::Object* lens =
        world.runtime.Instantiate(golden->instanceTemplate, hero->GetTransform().Position());
    ASSERT_NE(lens, nullptr) << "the golden glass puts no lens over the world";
    world.StepFrames(2);
    const engine::sdl::FrameImage glass = paint();
    lens->GetComponent<MagnifyingGlass>()->TurnOffGlass();
    world.StepFrames(2);
    const engine::sdl::FrameImage after = paint();

    const engine::Camera* camera = engine::sdl::FramePainter::ScreenCamera(world.runtime);
    ASSERT_NE(camera, nullptr);
    // Pixels that differ in a box of 30 pixels round the tablet's middle.
    const auto changed = [&](const engine::sdl::FrameImage& a, const engine::sdl::FrameImage& b,
                             engine::Vector3 at) {
        // The box runs from 15 below the middle up to but not including 15 above it, so it holds
        // 30 by 30, or 900 pixels. A pixel counts once however many of its colours differ, and
        // alpha is not compared.
        int count = 0;
        for (int y = static_cast<int>(at.y) - 15; y < static_cast<int>(at.y) + 15; ++y)
            for (int x = static_cast<int>(at.x) - 15; x < static_cast<int>(at.x) + 15; ++x)
                if (a.GetPixel(x, y).r != b.GetPixel(x, y).r || a.GetPixel(x, y).g != b.GetPixel(x, y).g ||
                    a.GetPixel(x, y).b != b.GetPixel(x, y).b)
                    ++count;
        return count;
    };
    for (int i = 0; i < 4; ++i) {
        const std::string name = "RuneTablet" + std::to_string(i);
        engine::Object* tablet = Named(name.c_str());
        ASSERT_NE(tablet, nullptr) << name;
        // Screen points count y from the bottom and image rows from the top, so y is flipped: a
        // point at 400 on the 540 high screen lies in row 140.
        const engine::Vector3 on = camera->WorldToScreenPoint(tablet->transform.Position());
        const engine::Vector3 at{on.x, static_cast<float>(Height) - on.y, 0.0f};
        // More than 40 of the 900 pixels must change under the lens, while the picture after it
        // must not differ by a single one.
        EXPECT_GT(changed(plain, glass, at), 40) << name << ": no rune under the golden glass";
        EXPECT_EQ(changed(plain, after, at), 0) << name << ": the rune stays once the glass is away";
    }
}

} // namespace
