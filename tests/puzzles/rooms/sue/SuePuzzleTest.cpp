/*
 * Checks a room where coloured beams must fall on statues in the right mix. The first tests cover
 * the rules alone: which mix satisfies a wish, what colour an orb shows, how beams are counted and
 * when a door should move. The fixture then builds the room, where a lamp's beam enters a statue's
 * trigger, the statue updates its flags and orb, and its event leads to a check by the room. Doors
 * answer about half a second after the change, so tests call Build, place lamps with AddLight and
 * step time before they look.
 */
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/sue/LightsSuePuzzle.h"
#include "puzzles/rooms/sue/StatueSuePuzzle.h"
#include "puzzles/rooms/sue/SueBeams.h"
#include "puzzles/rooms/sue/SuePuzzleController.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Colour = SueBeams::ColorLight;
using Wish = SueBeams::LightsToActivate;
using Touching = SueBeams::Touching;
using Rgba = SueBeams::Rgba;

// The arguments run red, blue, yellow, then the second red and second blue, which default to off.
// Touch(false, true, false, false, true) is therefore both blues and nothing else.
Touching Touch(bool red, bool blue, bool yellow, bool red2 = false, bool blue2 = false) {
    Touching t;
    t.red = red;
    t.blue = blue;
    t.yellow = yellow;
    t.red2 = red2;
    t.blue2 = blue2;
    return t;
}

// The table fixes which beams count for which wish. Only-blue fails on red or yellow but ignores
// the second red; only-blue2 holds with the first red and blue present and fails on the second
// red; only-red2 holds with yellow present and fails on the second blue.
TEST(SueBeamsTest, AStatueIsSatisfiedExactlyByTheMixItWants) {
    struct Case {
        std::string behaviour;
        Wish wish;
        Touching touching;
        bool satisfied;
    };
    const Case cases[] = {
        {"blue alone satisfies only-blue", Wish::OnlyBlue, Touch(false, true, false), true},
        {"red spoils only-blue", Wish::OnlyBlue, Touch(true, true, false), false},
        {"yellow spoils only-blue", Wish::OnlyBlue, Touch(false, true, true), false},
        {"only-blue ignores the second red", Wish::OnlyBlue, Touch(false, true, false, true, false), true},
        {"red alone satisfies only-red", Wish::OnlyRed, Touch(true, false, false), true},
        {"red and then yellow: no longer only red", Wish::OnlyRed, Touch(true, false, true), false},
        {"nothing satisfies nobody", Wish::OnlyRed, Touch(false, false, false), false},
        {"red and blue satisfy red-and-blue", Wish::RedAndBlue, Touch(true, true, false), true},
        {"yellow spoils red-and-blue", Wish::RedAndBlue, Touch(true, true, true), false},
        {"blue alone is not red-and-blue", Wish::RedAndBlue, Touch(false, true, false), false},
        {"red and yellow satisfy red-and-yellow", Wish::RedAndYellow, Touch(true, false, true), true},
        {"blue spoils red-and-yellow", Wish::RedAndYellow, Touch(true, true, true), false},
        {"the second blue satisfies only-blue2 among the first red and blue", Wish::OnlyBlue2,
         Touch(true, true, false, false, true), true},
        {"the second red spoils only-blue2", Wish::OnlyBlue2, Touch(false, false, false, true, true), false},
        {"the first blue is not the second", Wish::OnlyBlue2, Touch(false, true, false), false},
        {"the second red alone satisfies only-red2", Wish::OnlyRed2, Touch(false, false, true, true, false),
         true},
        {"the second blue spoils only-red2", Wish::OnlyRed2, Touch(false, false, false, true, true), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SueBeams::Satisfied(c.wish, c.touching), c.satisfied) << c.behaviour;
}

// Either red with either blue gives purple, and either red with yellow gives orange. Without a
// red, blue wins over yellow, so those two together show plain blue.
TEST(SueBeamsTest, TheOrbShowsTheMixItReceives) {
    // Channels run from 0 to 1, so yellow is written as bytes over 255: 235 / 255 is about 0.92 of
    // green and 4 / 255 about 0.016 of blue.
    const Rgba purple{1.0f, 0.0f, 1.0f, 1.0f}, orange{1.0f, 0.6f, 0.0f, 1.0f}, red{1.0f, 0.0f, 0.0f, 1.0f},
        blue{0.0f, 0.0f, 1.0f, 1.0f}, yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f},
        white{1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        std::string behaviour;
        Touching touching;
        Rgba colour;
    };
    const Case cases[] = {
        {"red and blue make purple", Touch(true, true, false), purple},
        {"red with both second colours makes purple", Touch(true, false, false, true, true), purple},
        {"red alone is red", Touch(true, false, false), red},
        {"red then yellow goes orange", Touch(true, false, true), orange},
        {"the second red and the first blue make purple", Touch(false, true, false, true, false), purple},
        {"the second red and the second blue make purple", Touch(false, false, false, true, true), purple},
        {"the second red alone is red", Touch(false, false, false, true, false), red},
        {"the second red with yellow is orange", Touch(false, false, true, true, false), orange},
        {"blue alone is blue", Touch(false, true, false), blue},
        {"the second blue is blue too", Touch(false, false, false, false, true), blue},
        {"blue outshines yellow", Touch(false, true, true), blue},
        {"yellow alone is yellow", Touch(false, false, true), yellow},
        {"no beam leaves it white", Touch(false, false, false), white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SueBeams::OrbColour(c.touching), c.colour) << c.behaviour;
}

// Read literally, one flag per colour: the red flag drops while the other red beam still shines.
TEST(SueBeamsTest, TwoBeamsOfOneColourStillTouchWhenOneTurnsAway) {
    // Beams are counted per colour: two enters make 2, one exit leaves 1 and red still holds, and
    // the second exit brings it to 0.
    SueBeams beams;
    beams.Enter(Colour::Red);
    beams.Enter(Colour::Red);
    beams.Exit(Colour::Red);
    EXPECT_TRUE(beams.Now().red) << "the other red beam still touches the statue";
    EXPECT_TRUE(SueBeams::Satisfied(Wish::OnlyRed, beams.Now()));
    beams.Exit(Colour::Red);
    EXPECT_FALSE(beams.Now().red);
    // One exit too many has to stop at 0. If the count fell to -1, the next Enter would only bring
    // it back to 0 and the statue would miss a beam that shines on it.
    beams.Exit(Colour::Red);
    EXPECT_EQ(beams.Count(Colour::Red), 0) << "an exit with none counted is ignored";
    beams.Enter(Colour::Red);
    EXPECT_TRUE(beams.Now().red);
}

TEST(SuePartsTest, EachDoorFollowsItsStatueAndTheLastPartCompletesOnce) {
    struct Step {
        std::string behaviour;
        bool active;
        SueParts::DoorChange change;
    };
    const Step steps[] = {
        {"an unsatisfied statue leaves the door shut", false, SueParts::DoorChange::None},
        {"satisfied: the door opens", true, SueParts::DoorChange::Open},
        {"still satisfied: nothing moves", true, SueParts::DoorChange::None},
        {"no longer satisfied: the door closes", false, SueParts::DoorChange::Close},
        {"still not: nothing moves", false, SueParts::DoorChange::None},
    };
    // The loop never assigns this; Follow updates it. After the first true it holds true, so the
    // next true gives None, and the false after that gives Close.
    bool open = false;
    for (const Step& s : steps)
        EXPECT_EQ(SueParts::Follow(s.active, open), s.change) << s.behaviour;
    // Asking with false does not use up the completion. The first true takes it, and the same
    // question then gets false.
    SueParts parts;
    EXPECT_FALSE(parts.TakeCompletion(false));
    EXPECT_TRUE(parts.TakeCompletion(true));
    EXPECT_FALSE(parts.TakeCompletion(true)) << "once per visit";
}

// Lamps whose beams reach east, statues in their way, the two doors and the cage.
class SuePuzzleControllerTest : public ::testing::Test {
protected:
    // The save keeper and the records passed to Build must both carry this number for a record to
    // be about this room.
    static constexpr int Room = 44;

    // Opens the caged room with the given records, then wires this room while it is hidden and
    // activates it last, so the controller starts with its fields filled. Statues stand in rows
    // ten units apart, so a beam laid along one row reaches no statue in another.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        OpenCagedRoom(world, rig, cage, std::move(records));
        engine::Object& roomObject = rig->CreateHidden("SueRoom");
        save = &TowerRig::AddSaveKeeper(roomObject, Room, "SuePuzzle");
        room = &roomObject.AddComponent<SuePuzzleController>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
        room->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
        for (int i = 0; i < 2; ++i) {
            Door& door = rig->CreateObject("Door" + std::to_string(i)).AddComponent<Door>();
            // The index is copied into the listener, since the loop variable is gone by the time a
            // door reports.
            door.DoorOpened.AddListener([this, i] { ++opened[i]; });
            door.DoorClosed.AddListener([this, i] { ++closed[i]; });
            (i == 0 ? room->doorPuzzle1 : room->doorPuzzle2) = engine::Ref<Door>(&door);
        }
        for (int i = 0; i < 3; ++i) {
            cameras[i] = &rig->CreateObject("Camera" + std::to_string(i));
            // All three start off, so a camera found on later was chosen by the room.
            cameras[i]->SetActive(false);
        }
        room->cameraPuzzle1 = engine::Ref<engine::Object>(cameras[0]);
        room->cameraPuzzle2 = engine::Ref<engine::Object>(cameras[1]);
        room->cameraPuzzle3 = engine::Ref<engine::Object>(cameras[2]);
        first = &AddStatue("First", {0.0f, 0.0f, 0.0f}, Wish::OnlyRed);
        room->statuePuzzle1 = engine::Ref<StatueSuePuzzle>(first);
        // The statue's event is linked to the room's check by hand here. Without the link a
        // satisfied statue would move no door.
        first->eventToInvoke.AddListener([this] { room->CheckFirstPuzzleCompleted(); });
        lastWest = &AddStatue("LastWest", {0.0f, 10.0f, 0.0f}, Wish::OnlyBlue);
        lastEast = &AddStatue("LastEast", {0.0f, 20.0f, 0.0f}, Wish::OnlyRed);
        // Both last statues report to the same check, which completes the room only when each of
        // them is satisfied.
        for (StatueSuePuzzle* statue : {lastWest, lastEast}) {
            room->statuesPuzzle3.emplace_back(statue);
            statue->eventToInvoke.AddListener([this] { room->CheckThirdPuzzleCompleted(); });
        }
        item = &rig->CreateHidden("Reward");
        coin = &rig->CreateHidden("Coin");
        room->item = engine::Ref<engine::Object>(item);
        room->coin = engine::Ref<engine::Object>(coin);
        highlight = &rig->CreateObject("Highlight");
        room->cameraHighlight = engine::Ref<engine::Object>(highlight);
        // Parked far from the statues, so the hero's collider meets a trigger only when a test
        // moves him there.
        rig->hero->GetObject().transform.SetPosition({-30.0f, -30.0f, 0.0f});
        rig->hero->GetObject().AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.3f};
        roomObject.SetActive(true);
        world->runtime.EndBuild();
        world->StepFrames(2);
        // Only the closings are cleared. The openings are kept, because the solved-room test
        // counts the doors opened during Build.
        closed[0] = closed[1] = 0; // the doors' own shutting as they are made
    }

    // Makes a statue whose trigger reaches 0.3 units to each side of its position, with an orb
    // child whose renderer takes the colour of the mix. The caller still has to link its event to
    // the room.
    StatueSuePuzzle& AddStatue(const std::string& name, engine::Vector3 at, Wish wish) {
        engine::Object& object = rig->CreateObject(name);
        object.transform.SetPosition(at);
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& area = object.AddComponent<engine::BoxCollider2D>();
        area.size = {0.6f, 0.6f};
        area.isTrigger = true;
        StatueSuePuzzle& statue = object.AddComponent<StatueSuePuzzle>();
        statue.lightsToActivate = wish;
        engine::Object& orb = object.CreateChild("Orb");
        statue.rend = engine::Ref<engine::SpriteRenderer>(&orb.AddComponent<engine::SpriteRenderer>());
        return statue;
    }

    // A lamp 2 units west of the point, its beam 3 units long to the east (or west, turned).
    LightsSuePuzzle& AddLight(const std::string& name, engine::Vector3 statueAt, Colour colour, bool turned) {
        engine::Object& lamp = world->CreateObject(name);
        lamp.transform.SetPosition(statueAt + engine::Vector3{-2.0f, 0.0f, 0.0f});
        // Turned before the light component is added, so that the component finds the lamp already
        // facing away.
        if (turned) lamp.transform.SetRotation(engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
        engine::Object& beam = lamp.CreateChild("Beam");
        beam.tag = LightsSuePuzzle::BeamTag;
        engine::BoxCollider2D& reach = beam.AddComponent<engine::BoxCollider2D>();
        reach.size = {3.0f, 0.2f};
        // Shifts the box so that it begins at the lamp. For a statue at x = 0 the lamp stands at
        // -2 and the beam covers -2 to 1, across the statue; turned round it covers -5 to -2 and
        // misses.
        reach.offset = {1.5f, 0.0f};
        reach.isTrigger = true;
        LightsSuePuzzle& light = lamp.AddComponent<LightsSuePuzzle>();
        light.colorLight = colour;
        // Gives the physics time to report the overlap, so a caller can read the statue's flags at
        // once. These frames already count towards the half second before the door moves.
        world->StepFrames(3);
        return light;
    }

    // Members are destroyed in reverse order, so the cage and the rig go before the world they
    // live in.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    SuePuzzleController* room = nullptr;
    StatueSuePuzzle* first = nullptr;
    StatueSuePuzzle* lastWest = nullptr;
    StatueSuePuzzle* lastEast = nullptr;
    engine::Object* cameras[3] = {};
    engine::Object* item = nullptr;
    engine::Object* coin = nullptr;
    engine::Object* highlight = nullptr;
    // Events are counted per door because a door's state alone could not tell one opening from
    // two.
    int opened[2] = {0, 0};
    int closed[2] = {0, 0};
};

// One lamp goes through a full round: facing away, turned onto the statue, then away again. Flags
// and orb react within three frames and the door only after half a second, so the flags are read
// before each 0.6 s wait and the door after it.
TEST_F(SuePuzzleControllerTest, ALightTurnedRoundReadsItsTurnAndMirrorsItsBeamOffTheStatue) {
    Build();
    EXPECT_TRUE(cameras[0]->ActiveSelf()) << "the first part's camera at the start";
    LightsSuePuzzle& red = AddLight("Red", {0.0f, 0.0f, 0.0f}, Colour::Red, true);
    EXPECT_TRUE(red.isFlipped) << "placed turned round";
    EXPECT_FALSE(first->isTouchingRed) << "its beam points away";
    red.ChangeDirection();
    world->StepFrames(3);
    EXPECT_FALSE(red.isFlipped);
    EXPECT_TRUE(first->isTouchingRed);
    EXPECT_TRUE(first->isActive);
    EXPECT_EQ(first->rend->color.r, 1.0f);
    EXPECT_EQ(first->rend->color.g, 0.0f) << "the orb goes red";
    EXPECT_EQ(opened[0], 0) << "the door waits half a second";
    world->StepSeconds(0.6f);
    EXPECT_EQ(opened[0], 1);
    red.ChangeDirection();
    world->StepFrames(3);
    EXPECT_FALSE(first->isTouchingRed) << "a beam turned away leaves the statue";
    world->StepSeconds(0.6f);
    EXPECT_EQ(closed[0], 1);
}

// The whole mix is judged again when a beam arrives: red alone meets the wish, then yellow spoils
// it and lifts the orb's green from 0 to 0.6.
TEST_F(SuePuzzleControllerTest, RedThenYellowSatisfiesAndThenSpoilsTheStatueAndItsOrbGoesOrange) {
    Build();
    AddLight("Red", {0.0f, 0.0f, 0.0f}, Colour::Red, false);
    EXPECT_TRUE(first->isActive);
    AddLight("Yellow", {0.0f, 0.0f, 0.0f}, Colour::Yellow, false);
    EXPECT_FALSE(first->isActive);
    EXPECT_FLOAT_EQ(first->rend->color.g, 0.6f) << "orange";
}

// Both lamps stand on the same spot, so red is counted twice and falls to 1, not 0, when one of
// them turns.
TEST_F(SuePuzzleControllerTest, TwoRedBeamsOneTurnedAwayKeepTheStatueLit) {
    Build();
    AddLight("RedA", {0.0f, 0.0f, 0.0f}, Colour::Red, false);
    LightsSuePuzzle& b = AddLight("RedB", {0.0f, 0.0f, 0.0f}, Colour::Red, false);
    b.ChangeDirection();
    world->StepFrames(3);
    EXPECT_TRUE(first->isTouchingRed) << "the other red beam still shines on it";
    EXPECT_TRUE(first->isActive);
}

TEST_F(SuePuzzleControllerTest, ZadWalkingOutOfAStatueReRunsItsTestWithoutChangingItsFlags) {
    Build();
    AddLight("Red", {0.0f, 0.0f, 0.0f}, Colour::Red, false);
    world->StepSeconds(0.6f);
    // The door must be open already, or the later check for a second opening would prove nothing.
    ASSERT_EQ(opened[0], 1);
    rig->hero->GetObject().transform.SetPosition({0.0f, 0.0f, 0.0f});
    world->StepFrames(3);
    // Leaving the trigger makes the statue report again although the hero is no beam. The flags
    // stay, and as the door is already open the new check moves nothing.
    rig->hero->GetObject().transform.SetPosition({-30.0f, -30.0f, 0.0f});
    world->StepFrames(3);
    EXPECT_TRUE(first->isTouchingRed);
    EXPECT_TRUE(first->isActive);
    world->StepSeconds(0.6f);
    EXPECT_EQ(opened[0], 1) << "a satisfied statue's new report opens the open door no second time";
    EXPECT_EQ(closed[0], 0) << "nor closes it";
}

// Each change starts its own check, due half a second later, and a check reads the statue as it is
// then. The beam is away only briefly, before the first check is due, so all three find the statue
// lit. If a check kept the state from its start, the second would close the door.
TEST_F(SuePuzzleControllerTest, QuickChangesEachRunTheirOwnCheckOnTheStateWhenItIsDue) {
    Build();
    LightsSuePuzzle& red = AddLight("Red", {0.0f, 0.0f, 0.0f}, Colour::Red, false); // on: check 1
    world->StepSeconds(0.1f);
    red.ChangeDirection(); // off: check 2
    world->StepFrames(3);
    world->StepSeconds(0.1f);
    red.ChangeDirection(); // on again: check 3
    world->StepFrames(3);
    world->StepSeconds(0.25f);
    EXPECT_EQ(opened[0], 1) << "the first check finds the statue lit";
    world->StepSeconds(0.6f);
    EXPECT_EQ(opened[0], 1) << "the later checks find it lit too: the door stays open";
    EXPECT_EQ(closed[0], 0);
}

// Each wait covers one stage after the second statue is lit: 0.6 s to the check that completes the
// room, 1.1 s more to the item and the moving cage, and 2.1 s more until the highlight camera is
// off.
TEST_F(SuePuzzleControllerTest, EveryLastStatueSatisfiedSolvesTheRoomOnceAndPaysUnderTheHold) {
    Build();
    AddLight("Blue", {0.0f, 10.0f, 0.0f}, Colour::Blue, false);
    world->StepSeconds(0.6f);
    EXPECT_FALSE(room->alreadyCompleted) << "one of two statues is not enough";
    LightsSuePuzzle& red = AddLight("Red", {0.0f, 20.0f, 0.0f}, Colour::Red, false);
    world->StepSeconds(0.6f);
    EXPECT_TRUE(room->alreadyCompleted);
    ASSERT_FALSE(rig->Records().empty());
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_TRUE(rig->Holds(std::string(SuePuzzleController::HeroKey)));
    EXPECT_EQ(world->log.Count("Está completo"), 1);
    world->StepSeconds(1.1f);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsRunning());
    world->StepSeconds(2.1f);
    EXPECT_FALSE(highlight->ActiveSelf());
    // Turning the lamp away and back makes the last statue unsatisfied and then satisfied again,
    // which would complete the room a second time if completion could be taken twice.
    red.ChangeDirection();
    world->StepFrames(3);
    red.ChangeDirection();
    world->StepFrames(3);
    world->StepSeconds(0.6f);
    EXPECT_EQ(world->log.Count("Está completo"), 1) << "the last part completes once per visit";
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // The hold outlasts the reward and the start of the cage, so the test lets the rest play out
    // before expecting it gone.
    world->StepSeconds(16.0f);
    EXPECT_FALSE(rig->Holds(std::string(SuePuzzleController::HeroKey)));
}

// Nothing is stepped after Build, so the item, both doors and the lowered cage must all be in
// place within its own frames. The record's last number is 0: the reward is still there.
TEST_F(SuePuzzleControllerTest, ASolvedRoomWithItsRewardStillThereOpensBothDoorsAndTheCage) {
    Build({TowerRig::Record(Room, "SuePuzzle", 1, 0, 0)});
    EXPECT_EQ(world->log.Count("Puzzle Completed"), 1);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(opened[0], 1);
    EXPECT_EQ(opened[1], 1);
    EXPECT_TRUE(cage->IsDown());
}

TEST_F(SuePuzzleControllerTest, ASolvedRoomWhoseRewardWasTakenPlaysAsNewAndPaysACoin) {
    // The last number is now 1, the reward taken, so the doors stay shut and the item hidden as in
    // an unsolved room.
    Build({TowerRig::Record(Room, "SuePuzzle", 1, 0, 1)});
    EXPECT_EQ(opened[0], 0);
    EXPECT_FALSE(item->ActiveSelf());
    AddLight("Blue", {0.0f, 10.0f, 0.0f}, Colour::Blue, false);
    AddLight("Red", {0.0f, 20.0f, 0.0f}, Colour::Red, false);
    // Covers the 0.6 s allowed for the check and the 1.1 s allowed for the reward in the
    // first-solve test.
    world->StepSeconds(1.7f);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(item->ActiveSelf());
}

// The zone methods are called directly, with no walking. The first camera is on at the start, so
// each call has to switch off the camera before it as well as switch on its own.
TEST_F(SuePuzzleControllerTest, EachPartsZoneShowsItsCameraAlone) {
    Build();
    room->TurnCameraPuzzle2();
    EXPECT_FALSE(cameras[0]->ActiveSelf());
    EXPECT_TRUE(cameras[1]->ActiveSelf());
    EXPECT_FALSE(cameras[2]->ActiveSelf());
    room->TurnCameraPuzzle3();
    EXPECT_FALSE(cameras[1]->ActiveSelf());
    EXPECT_TRUE(cameras[2]->ActiveSelf());
}

} // namespace
