/*
 * Plays the Hanzo book story from both ends: the controller that starts scenes from the number of
 * returned books, and the pedestals where the books are handed over. The two meet in the save's
 * HanzoBooksData and in the static OnBookReturned event. Controller tests write records and invoke
 * that event themselves, while pedestal tests go through the give-item window and wait for the
 * hand-over. Frames last a twentieth of a second, and scenes advance by injected key presses.
 */
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/video/VideoClip.h"
#include "foundation/core/CinematicsData.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/books/HanzoBookPedestal.h"
#include "quests/books/HanzoBooksController.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "quests/give/NPCInteractionWindow.h"
#include "tests/world/blockers/BlockerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* HanzoId = "NPC_TURTLE_01";

// Holds the world, the hero, both windows and Hanzo for the tests. The books controller and the
// pedestals are made later, by the tests, because they read the save as they start.
class HanzoBooksStoryTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    // The rig is built on the world, and the hero reference and the injector depend on these two,
    // so the order of declaration matters.
    BlockerRig rig{world};
    PlayerController& hero = *rig.hero;
    engine::InputInjector inject{world.runtime};
    NPCMainController* hanzo = nullptr;
    HanzoBooksController* books = nullptr;
    NPCInteractionWindow* window = nullptr;
    HanzoBooksWindowController* reader = nullptr;
    engine::Subscription returnsToken;
    int returns = 0;

    void SetUp() override {
        // The flag is static and outlives a test. Left set, it would block hand-overs in the next
        // one, so it is cleared both here and in TearDown.
        HanzoBookPedestal::isGivingItem = false;
        window = &world.CreateObject("GiveItemWindow").AddComponent<NPCInteractionWindow>();
        rig.hub->npcInteractionWindow = window;
        reader = &world.CreateObject("Reader").AddComponent<HanzoBooksWindowController>();
        rig.hub->hanzoBookController = reader;
        hanzo = &world.CreateObject("Hanzo").AddComponent<NPCMainController>();
        hanzo->idName = HanzoId;
        returnsToken = HanzoBooksController::OnBookReturned.Subscribe([this] { ++returns; });
    }
    void TearDown() override {
        HanzoBookPedestal::isGivingItem = false;
        // Drops the save, so records written by one test do not reach the next.
        SaveData::current(nullptr);
    }

    HanzoBooksController& MakeBooks() {
        engine::Object& object = world.CreateObject("HanzoBooks");
        // The object stays inactive while the component is added, so hanzoController is set before
        // the component wakes up. The frame stepped afterwards lets it start.
        object.SetActive(false);
        books = &object.AddComponent<HanzoBooksController>();
        books->hanzoController = hanzo;
        object.SetActive(true);
        world.StepFrames(1);
        return *books;
    }
    HanzoBookPedestal& MakePedestal(int id, const std::shared_ptr<ItemData>& book) {
        engine::Object& object = world.CreateObject("Pedestal" + std::to_string(id));
        // Same order as in MakeBooks: the id, the book, the shown object and the trigger are in
        // place before activation, when the pedestal decides what to show.
        object.SetActive(false);
        HanzoBookPedestal& pedestal = object.AddComponent<HanzoBookPedestal>();
        pedestal.bookID = id;
        pedestal.bookItemData = book;
        engine::Object& shown = object.CreateChild("Book");
        pedestal.pedestalBookObject = &shown;
        pedestal.interactionTrigger = &object.CreateChild("Trigger").AddComponent<InteractionSource>();
        object.SetActive(true);
        world.StepFrames(1);
        return pedestal;
    }
    // Rewrites the records so that ids below count are back and the rest are not. Returned(3)
    // gives eight records with 0, 1 and 2 returned. A count above total would return no more than
    // total books.
    static void Returned(int count, int total = 8) {
        SaveData::current().HanzoBooksData.clear();
        for (int id = 0; id < total; ++id)
            SaveData::current().HanzoBooksData.push_back({id, 1, 1, id < count ? 1 : 0});
    }
    // The pointer leads into the save's own list, so fetch it again after anything that may add
    // records or replace the save. Null when Hanzo has no record.
    FriendshipLevel* Hanzo() {
        for (FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == HanzoId) return &record;
        return nullptr;
    }
    void PressAnyKey() {
        inject.PressKey(engine::Key::Space);
        // One frame with the key down and one with it up, so the next call counts as a new press.
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
    // Confirms every line until the scene ends; false when it never does.
    bool PlayScene() {
        // Each turn takes about 0.4 seconds, so the limit of 400 turns allows some 160 seconds of
        // world time. With no scene running, the loop is skipped and the result is true.
        for (int i = 0; i < 400 && books->IsPlayingScene(); ++i) {
            PressAnyKey();
            world.StepSeconds(0.3f);
        }
        return !books->IsPlayingScene();
    }
    int Played(const char* fragment) const { return world.log.Count(fragment); }
    // Covers the holds of both scenes, so a test need not know which one played.
    bool AnyHold() const {
        return hero.IsHeld(HanzoBooksController::FirstEventKey) ||
               hero.IsHeld(HanzoBooksController::QuestEndedKey);
    }
};

TEST_F(HanzoBooksStoryTest, TheReturnedCountPicksTheScene) {
    struct Case {
        int returned;        // books standing on their pedestals after this return
        int completedBefore; // the closing scene already played
        bool first;          // the first scene plays
        bool closing;        // the closing scene plays
        int coins;           // carried coins afterwards, from 100
    };
    // The first scene pays 10 coins and needs exactly three books. The closing scene pays 50 and
    // needs seven or more, as long as it has not been completed.
    const Case cases[] = {
        {1, 0, false, false, 100},
        {2, 0, false, false, 100},
        {3, 0, true, false, 110},
        {4, 0, false, false, 100},
        {6, 0, false, false, 100},
        {7, 0, false, true, 150},
        // Books returned while the pedestals' room was not loaded: the closing scene still comes.
        {8, 0, false, true, 150},
        // The closing scene and its rewards come once.
        {8, 1, false, false, 100},
        {9, 1, false, false, 100},
    };
    MakeBooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returned);
        // One controller serves all rows, so the log is emptied to count the scenes of this row
        // alone.
        world.log.Clear();
        hero.coins(100);
        // Ten records rather than the default eight, because the last row has nine books back.
        Returned(c.returned, 10);
        SaveData::current().HanzoBooksCompleted = c.completedBefore;
        HanzoBooksController::OnBookReturned.Invoke();
        EXPECT_EQ(static_cast<int>(books->currentBooksReturned.size()), c.returned);
        EXPECT_TRUE(PlayScene());
        EXPECT_EQ(Played("Hanzo's first book scene ended"), c.first ? 1 : 0);
        EXPECT_EQ(Played("Hanzo's closing book scene ended"), c.closing ? 1 : 0);
        EXPECT_EQ(hero.coins(), c.coins);
        if (c.first || c.closing) {
            EXPECT_EQ(SaveData::current().PlayerCoins, c.coins);
        }
        // The condition groups as (closing or completedBefore), so the mark must also survive a
        // return that plays nothing.
        EXPECT_EQ(SaveData::current().HanzoBooksCompleted, c.closing || c.completedBefore ? 1 : 0);
        EXPECT_FALSE(AnyHold());
        EXPECT_TRUE(rig.Uncovered());
    }
}

TEST_F(HanzoBooksStoryTest, EachBookCountsOnceWhateverTheRecords) {
    struct Case {
        const char* name;
        std::vector<HanzoBookHuntSaveData> records;
        int counted;
    };
    // The last field of a record says whether the book is back. When an id occurs more than once,
    // its last record decides: returned and then not returned counts as 0 for that book.
    const Case cases[] = {
        {"one record each", {{0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 0}}, 2},
        {"a book written twice", {{0, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}, 2},
        {"the last record says not back", {{0, 1, 1, 1}, {0, 1, 1, 0}, {1, 1, 1, 1}}, 1},
        {"the last record says back", {{0, 1, 1, 0}, {0, 1, 1, 1}}, 1},
        {"none back", {{0, 1, 0, 0}, {1, 0, 0, 0}}, 0},
        {"no records", {}, 0},
    };
    MakeBooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::current().HanzoBooksData = c.records;
        // Called repeatedly on the same controller, so the list has to be rebuilt on each read and
        // not added to.
        books->ReadBookSaveData();
        EXPECT_EQ(static_cast<int>(books->currentBooksReturned.size()), c.counted);
    }
    // Two records of two returned books must not pass for the third book's scene.
    books->booksToTriggerFirstEvent = 3;
    // Three records, but just books 0 and 1, so the count is 2 and stays below the trigger of 3.
    SaveData::current().HanzoBooksData = {{0, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    HanzoBooksController::OnBookReturned.Invoke();
    EXPECT_FALSE(books->IsPlayingScene());
}

TEST_F(HanzoBooksStoryTest, OneReturnReachingBothCountsPlaysTheScenesOneAfterTheOther) {
    MakeBooks();
    // Both thresholds are set to the same number, so a single event asks for both scenes.
    books->booksToTriggerFirstEvent = 3;
    books->booksToCompleteQuest = 3;
    hero.coins(0);
    Returned(3);
    HanzoBooksController::OnBookReturned.Invoke();
    EXPECT_TRUE(PlayScene());
    const auto& entries = world.log.Entries();
    int firstEnded = -1, closingStarted = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // The start of the closing scene is matched as a whole message below, because its text is
        // also the beginning of the message that ends that scene. A search for a fragment would
        // find both.
        if (entries[static_cast<size_t>(i)].message.find("first book scene ended") != std::string::npos)
            firstEnded = i;
        if (entries[static_cast<size_t>(i)].message == "Hanzo's closing book scene") closingStarted = i;
    }
    // Checked first because both positions start at -1, and the comparison that follows means
    // nothing if the first scene never ended.
    ASSERT_GE(firstEnded, 0);
    EXPECT_GT(closingStarted, firstEnded);
    // 10 coins from the first scene plus 50 from the closing one.
    EXPECT_EQ(hero.coins(), 60);
}

// The hearts total is the sum of the friendship levels, so a heart his level cannot take is not counted.
TEST_F(HanzoBooksStoryTest, HeartsStopAtThreeAndOnlyTheHeartsGainedAreCounted) {
    struct Case {
        int levelBefore;
        int levelAfter;
        int collectedAdded;
    };
    // From 2 the heart fits and the total goes from 5 to 6; at 3 it does not and the total stays
    // 5. Level 4 is kept, not lowered to 3.
    const Case cases[] = {{0, 1, 1}, {2, 3, 1}, {3, 3, 0}, {4, 4, 0}};
    MakeBooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelBefore);
        ASSERT_NE(Hanzo(), nullptr) << "the controller makes Hanzo's record";
        Hanzo()->level = c.levelBefore;
        SaveData::current().HeartsCollected = 5;
        // Three returned books start the first scene again on each pass, so the same controller
        // can be used for every row.
        Returned(3);
        HanzoBooksController::OnBookReturned.Invoke();
        EXPECT_TRUE(PlayScene());
        EXPECT_EQ(Hanzo()->level, c.levelAfter);
        EXPECT_EQ(SaveData::current().HeartsCollected, 5 + c.collectedAdded);
    }
}

TEST_F(HanzoBooksStoryTest, CarriedCoinsStopAt999) {
    MakeBooks();
    // The closing scene's 50 would make 1045; the hero and the save must both stop at 999.
    hero.coins(995);
    Returned(7);
    HanzoBooksController::OnBookReturned.Invoke();
    EXPECT_TRUE(PlayScene());
    EXPECT_EQ(hero.coins(), 999);
    EXPECT_EQ(SaveData::current().PlayerCoins, 999);
}

TEST_F(HanzoBooksStoryTest, TheClosingSceneUnlocksTheSelfieAndMarksTheGhost) {
    struct Case {
        int dead;
        bool recordExists; // an older save may lack the selfie's record
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{0, false}}) {
        // Packs both fields into one number for the trace: 1, 11 and 0 for the three cases.
        SCOPED_TRACE(c.dead * 10 + (c.recordExists ? 1 : 0));
        // A fresh save for each case. It has to be replaced before MakeBooks, because the
        // controller makes Hanzo's friendship record in the save it finds.
        SaveData::current(nullptr);
        SaveData::current().HanzoIsDead = c.dead;
        if (c.recordExists)
            SaveData::current().SelfiesSaveData = {{1, 0}, {HanzoBooksController::SelfieId, 0}};
        MakeBooks();
        Returned(7);
        HanzoBooksController::OnBookReturned.Invoke();
        EXPECT_TRUE(PlayScene());
        // Adds up the flags over matching records, so a second unlocked record for the same selfie
        // would show as 2. In the last case the record has to be created.
        int unlocked = 0;
        for (const SelfiesSaveData& selfie : SaveData::current().SelfiesSaveData)
            if (selfie.id == HanzoBooksController::SelfieId) unlocked += selfie.isUnlocked;
        EXPECT_EQ(unlocked, 1);
        EXPECT_EQ(SaveData::current().HanzoBooksCompletedOnDead, c.dead);
        // The old controller must be gone before the next case makes another and invokes the
        // static event, or two of them could answer the same return.
        world.runtime.Destroy(books->GetObject());
        world.StepFrames(1);
    }
}

TEST_F(HanzoBooksStoryTest, LeavingMidSceneGivesEverythingBack) {
    MakeBooks();
    Returned(3);
    HanzoBooksController::OnBookReturned.Invoke();
    // Half a second in, with no key pressed, the scene is still running and holds the hero.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksController::FirstEventKey));
    EXPECT_TRUE(books->IsPlayingScene());
    // Switching the object off ends the scene early. The hold must go at once, while the screen
    // cover is given 1.5 seconds to clear.
    books->GetObject().SetActive(false);
    EXPECT_FALSE(AnyHold());
    world.StepSeconds(1.5f);
    EXPECT_TRUE(rig.Uncovered());
}

TEST_F(HanzoBooksStoryTest, TheStoryVideoFreesHanzoWhenItStopsOrAtOnceWhenMissing) {
    struct Case {
        const char* name;
        bool videoKnown;
        bool heldAfterStart;
    };
    const Case cases[] = {{"missing video", false, false}, {"known video", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = std::make_shared<CinematicsData>();
        if (c.videoKnown)
            table->cinematicData.push_back({HanzoBooksController::StoryVideo,
                                            std::make_shared<engine::VideoClip>("story", 2.0), nullptr});
        rig.hub->scriptableCinematics = table;
        SaveData::current().HanzoPedestalBooksActive = 0;
        // The controller is made once and reused, so the second case also shows that activation
        // works again after the saved mark is reset.
        if (!books) MakeBooks();
        books->ActivatePedestals();
        EXPECT_EQ(SaveData::current().HanzoPedestalBooksActive, 1);
        EXPECT_EQ(hanzo->isOnCinematicRoutine, c.heldAfterStart);
        EXPECT_EQ(books->IsHanzoHeldForVideo(), c.heldAfterStart);
        // Invoked by hand in place of the clip's end. With the missing video Hanzo is already
        // free, and the event must leave him so.
        rig.hub->eventWhenVideoStops.Invoke();
        EXPECT_FALSE(hanzo->isOnCinematicRoutine);
        // Runs well past the two-second clip, so nothing of this case is still playing when the
        // next begins.
        world.StepSeconds(8.0f);
    }
}

// Adds a bag with two items and one unreturned book, id 4, to the story fixture, with the
// pedestals already active.
class HanzoBookPedestalTest : public HanzoBooksStoryTest {
protected:
    std::shared_ptr<ItemData> book = BlockerRig::Item(60);
    std::shared_ptr<ItemData> other = BlockerRig::Item(61);

    void SetUp() override {
        // The base has to run first: it makes the window and resets the static flag before the
        // pedestal data is set.
        HanzoBooksStoryTest::SetUp();
        SaveData::current().HanzoPedestalBooksActive = 1;
        SaveData::current().HanzoBooksData = {{4, 1, 1, 0}};
        // The order fixes the window's cells: the wrong item is cell 0 and the book is cell 1,
        // which the tests select by number.
        rig.Carry(other);
        rig.Carry(book);
    }
    bool BookInBag() const { return rig.rig.bag->ContainsItemData(book.get()); }
    int Record() const { return SaveData::current().HanzoBooksData[0].bookReturned; }
};

TEST_F(HanzoBookPedestalTest, ClosingTheWindowWithoutTheBookLetsALaterWindowAlone) {
    HanzoBookPedestal& pedestal = MakePedestal(4, book);
    pedestal.PedestalInteraction();
    ASSERT_TRUE(window->isItOpen);
    window->SelectCell(0);
    window->ConfirmItem(); // the wrong item: nothing, the window stays open
    EXPECT_TRUE(window->isItOpen);
    window->CloseWindow(); // the player walks away
    // The pedestal must stop listening when its window closes, since the window is shared and a
    // later confirm would otherwise start this pedestal's hand-over.
    EXPECT_FALSE(pedestal.IsListeningToWindow());
    EXPECT_EQ(hero.playerInputID, "Player");
    // Another giver's window now takes the book.
    window->OpenWindow();
    window->SelectCell(1);
    window->ConfirmItem();
    // A real hand-over has written its record after about 4.2 seconds, so five are enough to
    // expose one started by mistake.
    world.StepSeconds(5.0f);
    EXPECT_FALSE(pedestal.IsGiving());
    EXPECT_TRUE(BookInBag());
    EXPECT_EQ(Record(), 0);
    EXPECT_EQ(returns, 0);
}

TEST_F(HanzoBookPedestalTest, TheBookIsWrittenBackOnlyOnceItLeftTheBag) {
    HanzoBookPedestal& pedestal = MakePedestal(4, book);
    pedestal.PedestalInteraction();
    window->SelectCell(1);
    window->ConfirmItem();
    window->ConfirmItem(); // a second confirm while the screen covers
    EXPECT_TRUE(HanzoBookPedestal::isGivingItem);
    // Times after the confirm: at 2.8 seconds the book is still in the bag, at 3.2 it has left, at
    // 4.2 the record is written, and at 5.9 the hero is free again.
    world.StepSeconds(2.8f);
    EXPECT_EQ(Record(), 0) << "the book is still in the bag";
    EXPECT_TRUE(BookInBag());
    world.StepSeconds(0.4f);
    EXPECT_FALSE(BookInBag());
    EXPECT_FALSE(window->isItOpen);
    EXPECT_TRUE(hero.IsHeld(HanzoBookPedestal::HeroKey));
    world.StepSeconds(1.0f);
    EXPECT_EQ(Record(), 1);
    // One event in spite of two confirms, so the return is not counted twice by the books
    // controller.
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(pedestal.pedestalBookObject->ActiveSelf());
    world.StepSeconds(1.7f);
    EXPECT_FALSE(hero.IsHeld(HanzoBookPedestal::HeroKey));
    EXPECT_FALSE(HanzoBookPedestal::isGivingItem);
    EXPECT_TRUE(rig.Uncovered());
    // Just the other item is left, so the hand-over took the book and nothing else.
    EXPECT_EQ(rig.rig.bag->Items().size(), 1u);
}

TEST_F(HanzoBookPedestalTest, LeavingMidHandOverFreesThePedestalsAndTheHero) {
    HanzoBookPedestal& pedestal = MakePedestal(4, book);
    pedestal.PedestalInteraction();
    window->SelectCell(1);
    window->ConfirmItem();
    // One second is before the book leaves the bag, so a broken-off hand-over must cost the player
    // nothing and leave the record at 0.
    world.StepSeconds(1.0f);
    pedestal.GetObject().SetActive(false);
    EXPECT_FALSE(HanzoBookPedestal::isGivingItem);
    EXPECT_FALSE(window->isItOpen);
    EXPECT_FALSE(hero.IsHeld(HanzoBookPedestal::HeroKey));
    // The window has a hold of its own besides the pedestal's, and both have to be released or the
    // hero stays stuck.
    EXPECT_FALSE(hero.IsHeld(NPCInteractionWindow::HeroKey));
    world.StepSeconds(1.5f);
    EXPECT_TRUE(rig.Uncovered());
    EXPECT_TRUE(BookInBag());
    EXPECT_EQ(Record(), 0);
}

TEST_F(HanzoBookPedestalTest, WhatTheInteractionOpens) {
    struct Case {
        int chapter;
        int returned;
        bool giveWindow;
        bool reader;
    };
    // With the book not back, chapters 1 and 3 open the give window and chapters 4 and 5 open
    // nothing. With it back, chapter 2 opens the reader and chapter 5 does not.
    const Case cases[] = {{1, 0, true, false},  {3, 0, true, false},  {4, 0, false, false},
                          {5, 0, false, false}, {5, 1, false, false}, {2, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter * 10 + c.returned);
        SaveData::current().currentChapter = c.chapter;
        // Written before the pedestal is made, because it chooses whether to show the book when it
        // is activated.
        SaveData::current().HanzoBooksData = {{4, 1, 1, c.returned}};
        HanzoBookPedestal& pedestal = MakePedestal(4, book);
        EXPECT_EQ(pedestal.pedestalBookObject->ActiveSelf(), c.returned == 1);
        pedestal.PedestalInteraction();
        EXPECT_EQ(window->isItOpen, c.giveWindow);
        EXPECT_EQ(reader->isItOpen, c.reader);
        if (c.reader) {
            EXPECT_EQ(reader->currentBookID, 4);
        }
        // Closes both windows whichever was opened, so the next row starts with neither open.
        window->CloseWindow();
        reader->CloseWindow();
        EXPECT_FALSE(pedestal.IsListeningToWindow());
        world.runtime.Destroy(pedestal.GetObject());
        world.StepSeconds(0.6f);
        EXPECT_FALSE(window->EventWhenCloseWindow.HasListeners()); // nor once the pedestal is gone
    }
}

TEST_F(HanzoBookPedestalTest, DormantPedestalsLightUpWithTheStory) {
    SaveData::current().HanzoPedestalBooksActive = 0;
    // The book counts as returned, yet a dormant pedestal must not show it; the story mark comes
    // before the record.
    SaveData::current().HanzoBooksData = {{4, 1, 1, 1}};
    HanzoBookPedestal& pedestal = MakePedestal(4, book);
    EXPECT_FALSE(pedestal.interactionTrigger->Enabled());
    EXPECT_FALSE(pedestal.pedestalBookObject->ActiveSelf());
    // An empty table means the story video is not found, so the pedestals must light up without
    // waiting for a clip.
    rig.hub->scriptableCinematics = std::make_shared<CinematicsData>();
    // The pedestal was made before the controller, so it has to react to the activation while
    // already in the scene.
    MakeBooks().ActivatePedestals();
    EXPECT_TRUE(pedestal.interactionTrigger->Enabled());
    EXPECT_TRUE(pedestal.pedestalBookObject->ActiveSelf());
}

TEST_F(HanzoBookPedestalTest, OneHandOverAtATimeAcrossPedestals) {
    auto second = BlockerRig::Item(62);
    rig.Carry(second);
    SaveData::current().HanzoBooksData = {{4, 1, 1, 0}, {5, 1, 1, 0}};
    HanzoBookPedestal& first = MakePedestal(4, book);
    HanzoBookPedestal& next = MakePedestal(5, second);
    first.PedestalInteraction();
    window->SelectCell(1);
    window->ConfirmItem();
    // Calls the pedestal directly, without its window. The static isGivingItem flag, set by the
    // first hand-over, is shared by the pedestals and must turn this call away.
    next.PutBookOnPedestal(); // a scene's own call while the first hand-over runs
    EXPECT_FALSE(next.IsGiving());
    // Longer than the 5.9 seconds in which a full hand-over ends. The second book is still in the
    // bag, so the refused call was dropped and did not take the book later.
    world.StepSeconds(7.0f);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookReturned, 1);
    EXPECT_EQ(SaveData::current().HanzoBooksData[1].bookReturned, 0);
    EXPECT_TRUE(rig.rig.bag->ContainsItemData(second.get()));
}

} // namespace
