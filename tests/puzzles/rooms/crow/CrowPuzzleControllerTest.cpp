/*
 * Tests the crow's room from the colour rule of its floor up to the finished puzzle. A trigger of
 * one colour leaves the floor in the other, and in the room that change lands after a short delay.
 * Lighting the last torch finishes the floor, marks the records done and, a moment later, sets the
 * cage moving. The fixture feeds saved records in before the controller starts, so the same Build
 * serves first visits and restored rooms.
 */
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "engine/core/Object.h"
#include "puzzles/rooms/crow/CrowFloor.h"
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Chalice.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Colour = CrowFloor::Colour;

TEST(CrowFloorTest, ATriggerOfOneColourLeavesTheFloorInTheOther) {
    struct Case {
        std::string behaviour;
        Colour trigger;
        bool greenFloor;
        const char* sound;
    };
    const Case cases[] = {
        {"red trigger: green floor, green barriers, eyes open on green", Colour::Red, true,
         "LV_03_TOWER_EYES_FLOOR_OPEN"},
        {"green trigger: red floor, red barriers, eyes open on red", Colour::Green, false,
         "LV_03_TOWER_EYES_FLOOR_CLOSE"},
    };
    for (const Case& c : cases) {
        // The ten flags form two opposite groups. After a red trigger the green tiles, barriers,
        // open eyes and corner are on together with the closed red eyes, and the other five are
        // off; a green trigger swaps the groups.
        const CrowFloor::Look look = CrowFloor::After(c.trigger);
        EXPECT_EQ(look.greenTiles, c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.greenColiders, c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.greenOpenEyes, c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.cornerGreen, c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.redClosedEyes, c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.redTiles, !c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.redColiders, !c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.redOpenEyes, !c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.cornerRed, !c.greenFloor) << c.behaviour;
        EXPECT_EQ(look.greenClosedEyes, !c.greenFloor) << c.behaviour;
        EXPECT_STREQ(look.sound, c.sound) << c.behaviour;
        // After only computes a look, while Change also stores the resulting state. A red trigger
        // therefore has to leave State::Green behind.
        CrowFloor floor;
        floor.Change(c.trigger);
        EXPECT_EQ(floor.state, c.greenFloor ? CrowFloor::State::Green : CrowFloor::State::Red) << c.behaviour;
    }
}

// The crow's room: each floor piece an object of its own, three torches and the cage.
class CrowPuzzleControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 28;

    // Can be called more than once in a test. The cage stands on the rig and the rig on the world,
    // so they are taken down in that order, and the lists are emptied because their raw pointers
    // lead into the world about to be replaced.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        cage.reset();
        rig.reset();
        torches.clear();
        pieces.clear();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            // The cage has to exist before the room, whose controller takes a reference to it
            // below.
            cage = std::make_unique<CageRig>(r);
            engine::Object& roomObject = r.CreateHidden("CrowRoom");
            crow = &roomObject.AddComponent<CrowPuzzleController>();
            crow->RoomIndex = Room;
            crow->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            // Fills the controller's field and files the same object under its name, so that Shown
            // can find it later.
            auto piece = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& object = r.CreateObject(name);
                object.SetActive(shown);
                field = engine::Ref<engine::Object>(&object);
                pieces[name] = &object;
            };
            piece(crow->collorChangeController, "Triggers", true);
            piece(crow->RedTiles, "RedTiles", true);
            piece(crow->RedClosedEyes, "RedClosedEyes", false);
            piece(crow->RedOpenEyes, "RedOpenEyes", true);
            piece(crow->GreenTiles, "GreenTiles", false);
            piece(crow->completeTiles, "CompleteTiles", false);
            piece(crow->GreenClosedEyes, "GreenClosedEyes", true);
            piece(crow->GreenOpenEyes, "GreenOpenEyes", false);
            piece(crow->InitialColiders, "InitialColiders", true);
            piece(crow->cornerNormal, "CornerNormal", true);
            piece(crow->cornerRed, "CornerRed", false);
            piece(crow->cornerGreen, "CornerGreen", false);
            piece(crow->RedColiders, "RedColiders", false);
            piece(crow->GreenColiders, "GreenColiders", false);
            piece(crow->cameraItem, "ItemCamera", false);
            piece(crow->KeyItem, "KeyItem", true);
            piece(crow->coin, "Coin", false);
            for (int i = 0; i < 3; ++i) {
                // Each torch shares its object with its chalice, and a separate child serves as
                // the spot the hero uses. That child can then be switched off while the torch
                // itself stays visible.
                engine::Object& object = r.CreateObject("Torch" + std::to_string(i));
                CrowTorchController& torch = object.AddComponent<CrowTorchController>();
                torch.torch = engine::Ref<Chalice>(&object.AddComponent<Chalice>());
                torch.controller = engine::Ref<CrowPuzzleController>(crow);
                torch.interqactionScource = engine::Ref<engine::Object>(&object.CreateChild("Use"));
                torches.push_back(&torch);
                crow->roomTorches.emplace_back(&torch);
            }
            // The controller starts only now, with all pieces and torches wired, so it can restore
            // a solved room completely.
            roomObject.SetActive(true);
        });
        world->StepFrames(2);
    }
    // An unknown name throws instead of reading as hidden, so a misspelt piece cannot pass a test.
    bool Shown(const char* name) { return pieces.at(name)->ActiveSelf(); }

    // The cage and then the rig are taken down while the world they were built in still exists.
    ~CrowPuzzleControllerTest() override {
        cage.reset();
        rig.reset();
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    CrowPuzzleController* crow = nullptr;
    std::vector<CrowTorchController*> torches;
    std::map<std::string, engine::Object*> pieces;
};

TEST_F(CrowPuzzleControllerTest, TheFirstVisitAppendsTheRoomsOwnRecord) {
    Build();
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].ID, Room);
    EXPECT_EQ(rig->Records()[0].QuestName, "CrowPuzzle");
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
}

TEST_F(CrowPuzzleControllerTest, TwoTriggersWithinTheDelayBothLandAndTheSecondDecides) {
    Build();
    // Red at 0 s and green at 0.05 s: the initial barriers go with the first call, while the
    // corners wait for the delayed change.
    crow->ChangeColor(Colour::Red);
    EXPECT_FALSE(Shown("InitialColiders")); // at once
    EXPECT_TRUE(Shown("CornerNormal"));
    world->StepSeconds(0.05f);
    crow->ChangeColor(Colour::Green);
    world->StepSeconds(0.3f);
    EXPECT_FALSE(Shown("CornerNormal"));
    // Both changes have landed, each with its own sound. The green trigger came last, and a green
    // trigger leaves a red floor.
    EXPECT_TRUE(Shown("RedTiles"));
    EXPECT_TRUE(Shown("RedColiders"));
    EXPECT_FALSE(Shown("GreenColiders"));
    EXPECT_EQ(rig->Played("LV_03_TOWER_EYES_FLOOR_OPEN"), 1);
    EXPECT_EQ(rig->Played("LV_03_TOWER_EYES_FLOOR_CLOSE"), 1);
}

TEST_F(CrowPuzzleControllerTest, EveryTorchLitFinishesTheFloorSavesOnceAndLowersTheCage) {
    // Both records carry this room's ID under different names, and finishing the puzzle has to
    // mark both as done.
    Build({TowerRig::Record(Room, "CrowPuzzle", 0, 0, 0), TowerRig::Record(Room, "Cutscene", 0, 0, 0)});
    // Turns the floor green first, so that the hidden green tiles and barriers checked below are
    // the work of the finish.
    crow->ChangeColor(Colour::Red);
    world->StepSeconds(0.2f);
    torches[0]->turnLigthOn();
    torches[1]->turnLigthOn();
    // Two of the three torches are not enough to finish anything.
    EXPECT_TRUE(rig->AnalyticsSent().empty());
    EXPECT_FALSE(torches[0]->interqactionScource->ActiveSelf()); // lit once, used no more
    torches[2]->turnLigthOn();
    EXPECT_EQ(rig->AnalyticsSent().size(), 2u); // one report per record made done
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Records()[1].IsItDone, 1);
    EXPECT_TRUE(Shown("CompleteTiles"));
    EXPECT_FALSE(Shown("GreenTiles"));
    EXPECT_FALSE(Shown("Triggers"));
    EXPECT_FALSE(Shown("GreenColiders"));
    // The cage does not move in the same call that lights the last torch; it starts after a pause.
    EXPECT_FALSE(cage->cage->IsRunning());
    world->StepSeconds(0.6f);
    // After 0.6 s the cage may still be on its way or already down, and either one shows that it
    // was started.
    EXPECT_TRUE(cage->cage->IsRunning() || cage->cage->IsCageDown());
}

TEST_F(CrowPuzzleControllerTest, ASolvedRoomIsRestoredByWhatItsRecordSays) {
    struct Case {
        std::string behaviour;
        int itemTaken;
        bool finishedLook, keyItem, coin, torchesUsable;
    };
    const Case cases[] = {
        {"done, reward still caged: the finished floor, all torches burning, the cage open", 0, true, true,
         false, false},
        {"done, reward taken: the coin from the start and the torches to light again", 1, false, false, true,
         true},
    };
    for (const Case& c : cases) {
        // The last value of the record says whether the reward was taken. If not, the solved room
        // comes back finished; if so, the puzzle is set up to be played again for the coin.
        Build({TowerRig::Record(Room, "CrowPuzzle", 1, 0, c.itemTaken)});
        EXPECT_EQ(Shown("CompleteTiles"), c.finishedLook) << c.behaviour;
        EXPECT_EQ(Shown("Triggers"), !c.finishedLook) << c.behaviour;
        EXPECT_EQ(Shown("KeyItem"), c.keyItem) << c.behaviour;
        EXPECT_EQ(Shown("Coin"), c.coin) << c.behaviour;
        EXPECT_EQ(torches[0]->interqactionScource->ActiveSelf(), c.torchesUsable) << c.behaviour;
        // Burning and usable exclude each other: a torch restored as lit offers no use spot, and
        // one that can be used is not lit.
        EXPECT_EQ(torches[0]->torch->currentState == Enums::OnOffStates::On, !c.torchesUsable) << c.behaviour;
        EXPECT_EQ(cage->cage->IsCageDown(), c.finishedLook) << c.behaviour;
    }
}

TEST_F(CrowPuzzleControllerTest, TheRewardViewNeverShowsATakenItemAgain) {
    Build({TowerRig::Record(Room, "CrowPuzzle", 1, 0, 1)});
    // Called directly on a room whose item is already gone. The hero is held from the call until
    // the view ends, and the coin appears in place of the item.
    crow->ReleaseItem();
    EXPECT_TRUE(rig->Holds(std::string(CrowPuzzleController::HeroKey)));
    world->StepSeconds(1.6f);
    EXPECT_FALSE(Shown("KeyItem"));
    EXPECT_TRUE(Shown("Coin"));
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    EXPECT_FALSE(rig->Holds(std::string(CrowPuzzleController::HeroKey)));
}

} // namespace
