/*
 * Tests the count of lit bowls on its own, then the room that it solves. Lighting enough bowls
 * marks the room done, records the pig's release and starts a timed sequence that holds the hero,
 * relights the big bowl and shows the reward. The release is kept in two places, the slot's
 * SaveData and a quest list shared with the test, and the tests check that the two agree. Build
 * copies the records and chests into the save before the room starts, so a test has to fill them
 * first.
 */
#include "puzzles/rooms/pig/PigTrapped.h"
#include "engine/core/Object.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/older/NPCController.h"
#include "puzzles/rooms/pig/PigChaliceCount.h"
#include "tests/tower/TowerRig.h"
#include "tests/tower/rooms/CageRig.h"
#include "tower/blocks/Chalice.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(PigChaliceCountTest, TheCountStartsAtOneAndTheRoomIsSolvedWhenItReachesTheBowls) {
    struct Case {
        std::string behaviour;
        std::vector<bool> lights; // true lights a bowl, false puts one out
        bool solved;
    };
    // The count starts at 1, so four bowls need three lights: 1 + 3 = 4. It cannot tell whether a
    // bowl really burnt at the start, which is why the first and third rows have the same input
    // and result. In the fourth row it runs 2, 3, 2, 3, 4.
    const Case cases[] = {
        {"four bowls, one lit from the start: the other three solve it", {true, true, true}, true},
        {"four bowls: two more lit are not enough", {true, true}, false},
        {"four bowls, none lit at start: the third lit already solves it", {true, true, true}, true},
        {"a bowl put out lowers the count; lit again it checks again", {true, true, false, true, true}, true},
        {"put out after the third: not solved any more", {true, true, true, false}, false},
    };
    for (const Case& c : cases) {
        PigChaliceCount count(4);
        for (bool light : c.lights)
            if (light)
                count.TurnedOn();
            else
                count.TurnedOff();
        EXPECT_EQ(count.Solved(), c.solved) << c.behaviour;
    }
}

// The pig's room with four bowls (none lit), its save component, the cage and the reward objects.
class PigTrappedTest : public ::testing::Test {
protected:
    static constexpr int Room = 27;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        rig = std::make_unique<TowerRig>(world, [this, records](TowerRig& r) {
            r.Records() = records;
            // Both lists are set before the room object is made, because the room reads the pig's
            // release and its own record when it starts.
            SaveData::current().ChestSaveData = chests;
            cage = std::make_unique<CageRig>(r);
            engine::Object& roomObject = r.CreateHidden("PigRoom");
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "PigPuzzle");
            pig = &roomObject.AddComponent<PigTrapped>();
            pig->saveController = engine::Ref<SavePuzzleController>(save);
            pig->cagePuzzle = engine::Ref<CageItemPuzzles>(cage->cage);
            // Shared with the fixture, so a test can see what the room writes into it and can
            // empty it.
            pig->completedQuestsData = quests;
            for (int i = 0; i < 4; ++i) {
                engine::Object& bowl = r.CreateObject("Bowl" + std::to_string(i));
                Chalice& chalice = bowl.AddComponent<Chalice>();
                // The child whose active state says whether the bowl can be used; the room
                // switches it off once it is solved.
                engine::Object& module = bowl.CreateChild("Use");
                chalice.interactableModule = engine::Ref<engine::Object>(&module);
                bowls.push_back(&chalice);
                pig->chalices.emplace_back(&chalice);
            }
            mainBowl = &r.CreateObject("BigBowl").AddComponent<Chalice>();
            // Lit at first, so that finding it out in a new room shows that the room did it. It is
            // not among the counted chalices.
            mainBowl->initialState = Enums::OnOffStates::On;
            pig->mainChalice = engine::Ref<Chalice>(mainBowl);
            keyItem = &r.CreateHidden("KeyItem");
            coin = &r.CreateHidden("Coin");
            pig->KeyItem = engine::Ref<engine::Object>(keyItem);
            pig->Coin = engine::Ref<engine::Object>(coin);
            engine::Object& thePig = r.CreateObject("Pig");
            pig->npcTrapped = engine::Ref<NPCController>(&thePig.AddComponent<NPCController>());
            roomObject.SetActive(true);
        });
        world.StepFrames(2);
    }
    // Lights all four, one more than needed: the room is solved at the third, and the fourth must
    // change nothing.
    void LightAll() {
        for (Chalice* bowl : bowls)
            bowl->TurnOn();
    }
    // Both conditions must hold for every bowl: it burns and its use child is off. One bowl that
    // fails either gives false.
    bool AllLitWithoutUse() const {
        for (Chalice* bowl : bowls)
            if (bowl->currentState != Enums::OnOffStates::On || bowl->interactableModule->ActiveSelf())
                return false;
        return true;
    }

    TestWorld world{1.0f / 30.0f};
    std::shared_ptr<CompletedQuestsData> quests = std::make_shared<CompletedQuestsData>();
    std::unique_ptr<TowerRig> rig;
    // Has to be filled before Build, which copies it into the save; later changes would not reach
    // the room.
    std::vector<ChestSaveData> chests;
    std::unique_ptr<CageRig> cage;
    SavePuzzleController* save = nullptr;
    PigTrapped* pig = nullptr;
    std::vector<Chalice*> bowls;
    Chalice* mainBowl = nullptr;
    engine::Object* keyItem = nullptr;
    engine::Object* coin = nullptr;
};

TEST_F(PigTrappedTest, ANewRoomPutsTheBigBowlOutAndTheThirdLitBowlSolvesIt) {
    Build();
    EXPECT_EQ(mainBowl->currentState, Enums::OnOffStates::Off);
    bowls[0]->TurnOn();
    // The count stands at 3 of 4 here, so the next bowl solves the room.
    bowls[1]->TurnOn();
    EXPECT_FALSE(pig->alreadyDone);
    bowls[2]->TurnOn();
    EXPECT_TRUE(pig->alreadyDone);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // The sequence is sampled twice: after 1 s the hero is held and the big bowl burns, after 3 s
    // the reward is out and he is free.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(rig->Holds(std::string(PigTrapped::HeroKey)));
    EXPECT_EQ(mainBowl->currentState, Enums::OnOffStates::On);
    world.StepSeconds(2.0f);
    EXPECT_TRUE(keyItem->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_FALSE(rig->Holds(std::string(PigTrapped::HeroKey)));
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    bowls[3]->TurnOn(); // no bowl is usable now, and the reward comes once
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
}

TEST_F(PigTrappedTest, ThePigsReleaseIsKeptInThisSlotsSaveAndNoOtherSlotSeesIt) {
    Build();
    LightAll();
    // True straight after the bowls are lit, with no time stepped, so the release does not depend
    // on the sequence running to its end.
    EXPECT_TRUE(PigTrapped::IsPigReleased());
    EXPECT_TRUE(quests->IsQuestCompleted(PigTrapped::QuestId));
    // Another slot loaded in the same run: the pig is still trapped there.
    SaveData::current(std::make_shared<SaveData>());
    // The quest list is not part of the SaveData object and would carry over to the new slot, so
    // it is emptied separately.
    quests->ClearCompletedQuests();
    EXPECT_FALSE(PigTrapped::IsPigReleased());
}

TEST_F(PigTrappedTest, AfterARestartTheSlotsSaveStillSaysThePigIsOutAndTheRunIsToldSo) {
    ChestSaveData released;
    // A released pig is stored as a chest entry with the quest's id and the opened mark set.
    released.id = PigTrapped::QuestId;
    released.hasBeenOpened = 1;
    chests = {released};
    Build({TowerRig::Record(Room, "PigPuzzle", 1, 0, 1)});
    EXPECT_TRUE(PigTrapped::IsPigReleased());
    // The quest list was empty before Build, so the room must have copied the release into it from
    // the save.
    EXPECT_TRUE(quests->IsQuestCompleted(PigTrapped::QuestId));
}

TEST_F(PigTrappedTest, ASolvedRoomWithItsRewardCagedShowsItAllBurningAndUnusable) {
    Build({TowerRig::Record(Room, "PigPuzzle", 1, 0, 0)});
    EXPECT_TRUE(AllLitWithoutUse());
    EXPECT_TRUE(keyItem->ActiveSelf());
    EXPECT_TRUE(cage->cage->IsCageDown());
    EXPECT_TRUE(world.log.Contains("Puzzle Completed"));
    // As long as the new room's whole sequence takes, so a count of 0 means that none was started.
    world.StepSeconds(3.0f);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 0); // no sequence runs
}

TEST_F(PigTrappedTest, ASolvedRoomWhoseRewardWasTakenPlaysAgainAndPaysACoin) {
    // Solved and collected: the room opens playable again, with its bowls usable, and a new solve
    // shows the coin in place of the key item.
    Build({TowerRig::Record(Room, "PigPuzzle", 1, 0, 1)});
    EXPECT_FALSE(keyItem->ActiveSelf());
    EXPECT_TRUE(bowls[0]->interactableModule->ActiveSelf());
    LightAll();
    world.StepSeconds(3.0f);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_FALSE(keyItem->ActiveSelf());
    // The replay must reuse the existing record and leave both of its marks at 1.
    ASSERT_EQ(rig->Records().size(), 1u);
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->Records()[0].ItemColected, 1);
    EXPECT_TRUE(rig->AnalyticsSent().empty()); // solved before: not reported again
}

TEST_F(PigTrappedTest, ThePigsReleaseHoldsZadThroughoutAndLetsHimGoAtTheEnd) {
    Build();
    // Sent by name to the room object, which starts the release sequence without any bowl being
    // lit.
    pig->GetObject().SendMessage(PigTrapped::ReleasePigMessage);
    EXPECT_TRUE(rig->Holds(std::string(PigTrapped::HeroKey)));
    EXPECT_FALSE(pig->npcTrapped->GetObject().ActiveSelf());
    // The pig is hidden at once and back after 2.6 s, while the hero's hold lasts longer: he is
    // free by 2.6 + 8.5 = 11.1 s.
    world.StepSeconds(2.6f);
    EXPECT_TRUE(pig->npcTrapped->GetObject().ActiveSelf());
    world.StepSeconds(8.5f);
    EXPECT_FALSE(rig->Holds(std::string(PigTrapped::HeroKey)));
}

} // namespace
