/*
 * Runs steering tiles and the three-stage room built from them in a simulated world, reading
 * results from object state, the log and the rig's records. The first fixture moves one token over
 * one tile and shows that steering happens when the token enters, by whichever mapping is active
 * then. The second drives the room controller through its stages. A stage change takes time, so
 * those tests call a change, step the world past the fog and only then look at the pieces. The
 * room tests also follow the save record, which becomes done only at the final stage.
 */
#include "puzzles/rooms/changedir/ChangeDirectionPuzzleController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "puzzles/rooms/changedir/ChangeDirPuzzleTrigger.h"
#include "puzzles/rooms/changedir/ObjToChangePathPuzzle.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Dir = Enums::Direction;

// One tile at the origin, a token coming at it from the left, and the point the tile steers to.
class ChangeDirTileTest : public ::testing::Test {
protected:
    // Both mappings list the same arriving direction, Right, but send it Up normally and Down once
    // the tile is turned, so the token's new direction tells which mapping was used. A test may
    // call this again for a fresh start: every raw pointer is then set anew, because the objects
    // of the old world go away with it.
    void SetUp() override {
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        engine::Object& tileObject = world->CreateObject("Tile");
        look = &tileObject.AddComponent<engine::SpriteRenderer>();
        engine::BoxCollider2D& area = tileObject.AddComponent<engine::BoxCollider2D>();
        area.size = {0.5f, 0.5f};
        area.isTrigger = true;
        tile = &tileObject.AddComponent<ChangeDirPuzzleTrigger>();
        tile->renderer = engine::Ref<engine::SpriteRenderer>(look);
        tile->rotation2 = 90.0f;
        up = &world->CreateObject("Up");
        up->transform.SetPosition({0.0f, 5.0f, 0.0f});
        down = &world->CreateObject("Down");
        down->transform.SetPosition({0.0f, -5.0f, 0.0f});
        beyond = &world->CreateObject("Beyond");
        beyond->transform.SetPosition({5.0f, 0.0f, 0.0f});
        tile->input = {Dir::Right};
        tile->output = {Dir::Up};
        tile->target = {engine::Ref<engine::Object>(up)};
        tile->newInput = {Dir::Right};
        tile->newOutput = {Dir::Down};
        tile->newTarget = {engine::Ref<engine::Object>(down)};

        engine::Object& tokenObject = world->CreateObject("Token");
        tokenObject.tag = ObjToChangePathPuzzle::TokenTag;
        // The token's body reaches to x = -1.85 and the tile's area begins at -0.25, so they start
        // apart and the token has to travel before it enters.
        tokenObject.transform.SetPosition({-2.0f, 0.0f, 0.0f});
        tokenObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& body = tokenObject.AddComponent<engine::BoxCollider2D>();
        body.size = {0.3f, 0.3f};
        body.isTrigger = true;
        token = &tokenObject.AddComponent<ObjToChangePathPuzzle>();
        token->speed = 4.0f;
        token->currentDir = Dir::Right;
        token->target = engine::Ref<engine::Object>(beyond);
        tile->objToChange = engine::Ref<ObjToChangePathPuzzle>(token);
    }

    std::unique_ptr<TestWorld> world;
    ChangeDirPuzzleTrigger* tile = nullptr;
    engine::SpriteRenderer* look = nullptr;
    ObjToChangePathPuzzle* token = nullptr;
    engine::Object* up = nullptr;
    engine::Object* down = nullptr;
    engine::Object* beyond = nullptr;
};

TEST_F(ChangeDirTileTest, TheTokenEnteringIsSetOnTheTileAndSentOnByTheActiveMapping) {
    struct Case {
        std::string behaviour;
        bool turned;
        Dir arriving;
        Dir leaves;
        const char* towards;
    };
    const Case cases[] = {
        {"normal mapping: right becomes up", false, Dir::Right, Dir::Up, "Up"},
        {"turned mapping: right becomes down", true, Dir::Right, Dir::Down, "Down"},
        {"an unlisted direction passes over unchanged", false, Dir::Left, Dir::Left, "Beyond"},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, since the previous token has already crossed its tile.
        // The turn comes before any step because the mapping is chosen at the moment of entry.
        SetUp();
        if (c.turned) tile->Rotate();
        token->currentDir = c.arriving;
        world->StepSeconds(0.6f);
        EXPECT_EQ(token->currentDir, c.leaves) << c.behaviour;
        ASSERT_TRUE(token->target) << c.behaviour;
        EXPECT_EQ(token->target->name, c.towards) << c.behaviour;
        // Only a steered token is expected to leave a log line; one that passes over keeps both
        // its direction and its target, Beyond.
        if (c.leaves != c.arriving) {
            EXPECT_TRUE(world->log.Contains(c.leaves == Dir::Up ? "Up" : "Down")) << c.behaviour;
        }
    }
}

TEST_F(ChangeDirTileTest, ATileTurnedTwiceIsBackAtItsStartAngleAndShowsRed) {
    // Without a target or direction the token stays off the tile, so only the turning is observed.
    token->target = {};
    token->currentDir = Dir::None;
    tile->Rotate();
    // The flag flips with the call itself, while the angle needs steps to catch up; half a second
    // is more than the quarter second a turn lasts.
    EXPECT_TRUE(tile->IsRotated());
    world->StepSeconds(0.5f);
    EXPECT_NEAR(tile->GetTransform().EulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(look->color, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    tile->Rotate();
    EXPECT_FALSE(tile->IsRotated());
    world->StepSeconds(0.5f);
    // An angle that ends a hair below zero can read as almost 360, so both ends of the circle
    // count as the start angle.
    const float z = tile->GetTransform().EulerAngles().z;
    EXPECT_TRUE(std::abs(z) < 1e-2f || std::abs(z - 360.0f) < 1e-2f) << z;
    EXPECT_EQ(look->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(ChangeDirTileTest, ATileTurnedUnderTheTokenChangesNothingUntilItEntersATileAgain) {
    world->StepSeconds(0.6f); // steered up by the normal mapping, now leaving the tile
    ASSERT_EQ(token->currentDir, Dir::Up);
    // The turned mapping would send a token arriving Right to Down, but this token was steered on
    // entry and keeps Up with its target until it enters again.
    tile->Rotate();
    world->StepSeconds(0.5f);
    EXPECT_EQ(token->currentDir, Dir::Up);
    EXPECT_EQ(token->target->name, "Up");
}

TEST_F(ChangeDirTileTest, TheTokenLandsExactlyOnItsTargetAndStaysThere) {
    // With no input listed the tile matches nothing, so the token crosses it and runs straight on
    // to Beyond.
    tile->input.clear();
    world->StepSeconds(2.0f);
    // The comparison is exact, without a tolerance: the token has to be placed on the target at
    // the end, since stepping by speed alone could stop short of it or overshoot.
    EXPECT_EQ(token->GetTransform().Position(), beyond->transform.Position());
}

// The room with three stages of bare objects, its save component and a fog image.
class ChangeDirectionRoomTest : public ::testing::Test {
protected:
    static constexpr int Room = 31;

    // Builds the room afresh, with the given records in place before the controller starts. The
    // old rig goes first because it was built on the old world, which must outlive it.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            // The room object stays hidden while it is wired, so the controller does not start
            // with empty fields.
            engine::Object& roomObject = r.CreateHidden("Room");
            roomObject.transform.SetPosition({3.0f, 4.0f, 0.0f});
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "ChangeDirection");
            room = &roomObject.AddComponent<ChangeDirectionPuzzleController>();
            room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
            auto piece = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& object = r.CreateObject(name);
                object.SetActive(shown);
                field = engine::Ref<engine::Object>(&object);
            };
            // The pieces begin in the reverse of what stage one shows: its own are off and those
            // of stages two and three are on. A test that finds stage one in place therefore knows
            // the controller put it there.
            piece(room->cameraPhase1, "Camera1", false);
            piece(room->cameraPhaseFinal, "CameraFinal", false);
            piece(room->phase1Tiles, "Tiles1", false);
            piece(room->phase1Object, "Objects1", false);
            piece(room->phase2Tiles, "Tiles2", true);
            piece(room->phase2Object, "Objects2", true);
            piece(room->phase3Tiles, "Tiles3", true);
            piece(room->phase3Object, "Objects3", true);
            piece(room->groundTiles, "Ground", false);
            piece(room->wallTiles, "Walls", false);
            piece(room->cornerTiles, "Corners", false);
            piece(room->item, "Item", false);
            piece(room->coin, "Coin", false);
            engine::Object& fogObject = r.CreateObject("Fog");
            fog = &fogObject.AddComponent<engine::ui::Image>();
            fog->color.a = 0.0f;
            room->imageFog = {engine::Ref<engine::ui::Image>(fog)};
            // Switched on last, when the records, the save component and every piece are set.
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }

    // Asks for a stage and waits until its change is over, so that the next call does not fall
    // into a running one. Any number other than 2, 3 or 4 asks for nothing and just lets the time
    // pass.
    void ChangeTo(int stage) {
        if (stage == 2) room->ChangeToPhase2();
        if (stage == 3) room->ChangeToPhase3();
        if (stage == 4) room->ChangeToFinalPhase();
        world->StepSeconds(ChangeDirectionPuzzleController::ChangeSeconds + 1.2f);
    }

    // Reads the object's own active flag; an empty reference counts as hidden.
    bool Shown(const engine::Ref<engine::Object>& object) const { return object && object->ActiveSelf(); }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    SavePuzzleController* save = nullptr;
    ChangeDirectionPuzzleController* room = nullptr;
    engine::ui::Image* fog = nullptr;
};

TEST_F(ChangeDirectionRoomTest, ANewRoomStartsAtStageOneUnderItsCamera) {
    Build();
    EXPECT_TRUE(Shown(room->phase1Tiles));
    EXPECT_TRUE(Shown(room->phase1Object));
    EXPECT_FALSE(Shown(room->phase2Tiles));
    EXPECT_FALSE(Shown(room->phase3Object));
    EXPECT_TRUE(Shown(room->cameraPhase1));
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
    // The room started with no records, so this one was added by its start-up, still not done.
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].IsItDone, 0);
}

TEST_F(ChangeDirectionRoomTest, EachGoalChangesTheStageUnderTheFogWithTheHeroFrozen) {
    Build();
    // Well away from the room's position, so that the hero's place after the change can only come
    // from being moved there.
    rig->hero->GetTransform().SetPosition({-8.0f, -8.0f, 0.0f});
    room->ChangeToPhase2();
    world->StepSeconds(0.6f);
    EXPECT_GT(fog->color.a, 0.4f);
    EXPECT_TRUE(Shown(room->phase1Tiles)); // the old stage stays until the fog is up
    EXPECT_TRUE(room->IsChangingPhase());
    // By now 2.6 s have passed since the call, enough for the fog to rise, the stage to be swapped
    // and the fog to clear.
    world->StepSeconds(2.0f);
    EXPECT_EQ(room->Phase(), 2);
    EXPECT_FALSE(Shown(room->phase1Tiles));
    EXPECT_TRUE(Shown(room->phase2Tiles));
    EXPECT_TRUE(Shown(room->phase2Object));
    EXPECT_FALSE(Shown(room->cameraPhase1));
    EXPECT_EQ(fog->color.a, 0.0f);
    // This is the position given to the room object in Build.
    EXPECT_EQ(rig->hero->GetTransform().Position(), (engine::Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_FALSE(room->IsChangingPhase());
    // Reaching stage two leaves the record open; just the final stage marks it done.
    EXPECT_EQ(rig->Records()[0].IsItDone, 0);
}

TEST_F(ChangeDirectionRoomTest, TheThirdGoalSavesTheRoomAndShowsTheRewardOnce) {
    Build();
    ChangeTo(2);
    ChangeTo(3);
    EXPECT_TRUE(Shown(room->phase3Tiles));
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 0);
    room->ChangeToFinalPhase();
    // The second call arrives while the first change is still running and must add nothing, which
    // is why one report and one fanfare are expected below.
    room->ChangeToFinalPhase(); // the goal met twice under the fog
    world->StepSeconds(2.5f);
    EXPECT_EQ(room->Phase(), 4);
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_TRUE(Shown(room->item));
    // On a first solve the reward is the item; the coin is kept for solves after the item has been
    // taken.
    EXPECT_FALSE(Shown(room->coin));
    EXPECT_TRUE(Shown(room->cameraPhaseFinal));
    EXPECT_TRUE(Shown(room->groundTiles));
    EXPECT_TRUE(Shown(room->wallTiles));
    EXPECT_TRUE(Shown(room->cornerTiles));
    EXPECT_FALSE(Shown(room->phase3Tiles));
}

TEST_F(ChangeDirectionRoomTest, ASolvedRoomRestoresTheRewardButPlaysFromStageOne) {
    struct Case {
        std::string behaviour;
        int itemTaken;
        bool itemShown;
        bool coinAtFinish;
    };
    const Case cases[] = {
        {"reward not taken: shown at its spot", 0, true, false},
        {"reward taken: hidden, the coin pays the next solve", 1, false, true},
    };
    for (const Case& c : cases) {
        // The record is already done in both cases; its last value says whether the item was
        // taken, and that alone decides between item and coin.
        Build({TowerRig::Record(Room, "ChangeDirection", 1, 0, c.itemTaken)});
        EXPECT_TRUE(world->log.Contains("Puzzle Completed")) << c.behaviour;
        EXPECT_EQ(Shown(room->item), c.itemShown) << c.behaviour;
        // The item was created without a position, so these coordinates were set by the
        // controller, and they are set even when the item is hidden.
        const engine::Vector3 at = room->item->transform.Position();
        EXPECT_NEAR(at.x, -45.48f, 1e-3f) << c.behaviour;
        EXPECT_NEAR(at.y, 54.09f, 1e-3f) << c.behaviour;
        EXPECT_TRUE(Shown(room->phase1Tiles)) << c.behaviour;
        EXPECT_FALSE(Shown(room->phase2Tiles)) << c.behaviour;
        ChangeTo(2);
        ChangeTo(3);
        ChangeTo(4);
        EXPECT_EQ(Shown(room->coin), c.coinAtFinish) << c.behaviour;
        // The record was done before this solve, so solving again sends no report, unlike the
        // first solve of a new room.
        EXPECT_TRUE(rig->AnalyticsSent().empty()) << c.behaviour;
    }
}

} // namespace
