/*
 * Follows the news of a first entry or a learnt song from its source to the journal's tab. First
 * fish, flowers and treasures only mark a tab in newEntryTab, and the player's next opening shows
 * it. A song, or a direct call to OpenJournalNewItem, starts a routine that opens the book itself
 * after a delay and locks it for a moment. ExpectShownOn checks that second path, from the opened
 * book through the lock to the close, so it must be called while the lock still holds.
 */
#include "activities/music/MusicColumn.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/JornalWindowController.h"
#include "tests/support/MenusTest.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::shared_ptr<ItemData> Item(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    return item;
}

// A new entry of a collection, or a song learnt, shows the journal on its tab.
class JournalNewItemTest : public MenusTest {
protected:
    // The time scale is shared by all tests, and one here sets it to 0.5. A test that stops early
    // must not leave it so for the next.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The journal opened by the hub's new-item routine, locked for its moment, then closable.
    void ExpectShownOn(Enums::TypeOfPage tab) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(journal.isItOpen);
        EXPECT_EQ(journal.currentType, tab);
        EXPECT_FALSE(journal.canCloseWindow);
        EXPECT_FALSE(journal.closeButton->ActiveSelf());
        input.CloseWindow();
        EXPECT_TRUE(journal.isItOpen) << "closing waits for the routine";
        // The extra 0.1 s puts the checks past the end of the lock and not on its edge.
        world.StepSeconds(GameController::JournalNewItemCloseDelay + 0.1f);
        EXPECT_TRUE(journal.canCloseWindow);
        EXPECT_TRUE(journal.closeButton->ActiveSelf());
        input.CloseWindow();
        EXPECT_FALSE(journal.isItOpen);
        EXPECT_FALSE(hero.IsHeld(JornalWindowController::HeroKey));
    }

    FishesController& Registry(Enums::JournalSaveDataTypes type) {
        FishesController& registry = world.CreateObject("Registry").AddComponent<FishesController>();
        // The fields are filled before the frame step, in which the registry starts and uses them.
        registry.type = type;
        registry.fishesData = std::make_shared<CaptureFishesData>();
        // Two items are enough: one to be the first entry and one to follow it.
        registry.fishesData->fisesData = {Item(10), Item(11)};
        world.StepFrames(1);
        return registry;
    }
};

// A first fish, flower or treasure marks its tab, which the player's next opening shows once.
TEST_F(JournalNewItemTest, AFirstEntryMarksItsTabForThePlayersNextOpening) {
    const struct {
        const char* hook;
        std::function<void(GameController&)> call;
        Enums::TypeOfPage tab;
    } cases[] = {
        {"treasure", [](GameController& h) { h.HighlightJournalElementNewTreasure(); },
         Enums::TypeOfPage::Treasure},
        {"fish", [](GameController& h) { h.HighlightJournalElementNewFish(); }, Enums::TypeOfPage::Fishing},
        {"flower", [](GameController& h) { h.HighlightJournalElementNewFlower(); },
         Enums::TypeOfPage::Farming},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.hook);
        entry.call(hub);
        // By now a routine that opens the book itself would have done so, which shows that these
        // calls only mark the tab.
        world.StepSeconds(GameController::JournalNewItemDelay + 0.5f);
        EXPECT_FALSE(journal.isItOpen) << "the hero is not taken out of play";
        EXPECT_FALSE(hero.IsHeld(JornalWindowController::HeroKey));
        journal.OpenWindow(true);
        ASSERT_TRUE(journal.isItOpen);
        EXPECT_EQ(journal.currentType, entry.tab);
        EXPECT_TRUE(journal.canCloseWindow);
        input.CloseWindow();
        // The first opening used up the mark, so the book falls back to the Hearts tab.
        journal.OpenWindow(true);
        EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Hearts) << "shown once";
        input.CloseWindow();
    }
    EXPECT_TRUE(world.log.Contains("HighlightFish"));
    EXPECT_TRUE(world.log.Contains("The journal's farming tab has a new entry"));
}

// An entry that arrives while the book is open is news until the player turns to its tab.
TEST_F(JournalNewItemTest, AMarkedTabStaysUntilThePlayerHasSeenIt) {
    journal.OpenWindow(true);
    hub.HighlightJournalElementNewFlower();
    // Turning to the treasure tab does not count as seeing the flower, so the farming mark
    // outlives this closing.
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Treasure));
    input.CloseWindow();
    journal.OpenWindow(true);
    EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Farming) << "not seen yet";
    input.CloseWindow();

    journal.OpenWindow(true);
    // This time the news and the tab turned to are the same, so the mark is gone before the book
    // closes.
    hub.HighlightJournalElementNewTreasure();
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Treasure));
    input.CloseWindow();
    journal.OpenWindow(true);
    EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Hearts) << "seen while open";
}

// The first flower and the first treasure are the registries' own news; the next ones are not.
TEST_F(JournalNewItemTest, TheFirstFlowerAndTreasureReachingTheirRegistryMarkTheirTab) {
    const struct {
        Enums::JournalSaveDataTypes type;
        Enums::TypeOfPage tab;
    } cases[] = {{Enums::JournalSaveDataTypes::Flowers, Enums::TypeOfPage::Farming},
                 {Enums::JournalSaveDataTypes::Treasures, Enums::TypeOfPage::Treasure}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.tab));
        FishesController& registry = Registry(entry.type);
        registry.TrapFish(Item(10));
        // The mark holds the tab's number and is set within TrapFish itself, as no frame passes in
        // between. It is -1 when there is no news.
        EXPECT_EQ(journal.newEntryTab, static_cast<int>(entry.tab));
        journal.OpenWindow(true);
        EXPECT_EQ(journal.currentType, entry.tab);
        input.CloseWindow();
        // Opening the book has cleared the mark, so the -1 below shows that the second catch set
        // no new one.
        registry.TrapFish(Item(11));
        EXPECT_EQ(journal.newEntryTab, -1) << "only the first entry is news";
    }
}

// The hub's new-item routine: a second after it starts the journal opens on the tab, held shut for
// its moment; a hero busy then sees it once free, and not at all after too long.
TEST_F(JournalNewItemTest, TheNewItemRoutineWaitsForABusyHeroAndNotForEver) {
    hub.OpenJournalNewItem(static_cast<int>(Enums::TypeOfPage::Treasure));
    // The two steps look 0.1 s before and 0.1 s after the delay ends.
    world.StepSeconds(GameController::JournalNewItemDelay - 0.1f);
    EXPECT_FALSE(journal.isItOpen);
    world.StepSeconds(0.2f);
    ExpectShownOn(Enums::TypeOfPage::Treasure);

    hero.isInteractingWithNPC = true;
    hub.OpenJournalNewItem(static_cast<int>(Enums::TypeOfPage::Fishing));
    // Three seconds outlast the delay but not the patience, so the routine is now waiting for the
    // hero.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(journal.isItOpen) << "no journal over a conversation";
    hero.isInteractingWithNPC = false;
    // Two frames are enough because the waiting routine keeps checking whether the hero is free;
    // the delay does not start again.
    world.StepFrames(2);
    ExpectShownOn(Enums::TypeOfPage::Fishing);

    hero.isInteractingWithNPC = true;
    hub.OpenJournalNewItem(static_cast<int>(Enums::TypeOfPage::Farming));
    // Runs past both the delay and the patience, so the routine has given up. Freeing the hero
    // afterwards must not bring the book up late.
    world.StepSeconds(GameController::JournalNewItemDelay + GameController::JournalNewItemPatience + 0.5f);
    EXPECT_TRUE(world.log.Contains("The journal could not open on its new entry"));
    hero.isInteractingWithNPC = false;
    world.StepSeconds(1.0f);
    EXPECT_FALSE(journal.isItOpen);
}

TEST_F(JournalNewItemTest, AJournalThePlayerOpenedStaysHisWhenTheEntryArrives) {
    journal.OpenWindow(true);
    // A song takes the path that opens the book itself, so its routine meets a book already in
    // use. It must neither turn the page nor lock the book.
    hub.HighlightJournalElementNewSong();
    world.StepSeconds(GameController::JournalNewItemDelay + 0.5f);
    EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Hearts);
    EXPECT_TRUE(journal.canCloseWindow);
    input.CloseWindow();
    EXPECT_FALSE(journal.isItOpen);
    // The routine is still within its patience, and it opens the book again once the player has
    // closed it.
    world.StepFrames(2);
    ExpectShownOn(Enums::TypeOfPage::Music); // then the news, once the book is free
}

TEST_F(JournalNewItemTest, ASongLearntInItsLessonOpensTheMusicTabAfterTheSurprise) {
    WindowMusicController& composer = world.Spawn<WindowMusicController>();
    composer.songs = {{"12345", Enums::TypeOgSong::Rain, nullptr, false},
                      {"54321", Enums::TypeOgSong::Heat, nullptr, false},
                      {"11111", Enums::TypeOgSong::Windy, nullptr, false},
                      {"33333", Enums::TypeOgSong::Fog, nullptr, false},
                      {"13531", Enums::TypeOgSong::Earthquake, nullptr, false}};
    for (int c = 0; c < 5; ++c) {
        MusicColumn& column = world.Spawn<MusicColumn>();
        for (int r = 0; r < 5; ++r) {
            // Row r carries note type r, so a row's index and its note are the same number in each
            // column.
            MusicColumn::RowData row;
            row.NoteType = static_cast<MusicColumn::TypeOfNote>(r);
            column.Rows.push_back(row);
        }
        composer.Columns.push_back(engine::Ref<MusicColumn>(&column));
    }
    hub.MusicWindow = engine::Ref<WindowMusicController>(&composer);
    composer.OpenTutorialSong(Enums::TypeOgSong::Earthquake, Enums::TypeOfInstrument::Bongos, nullptr);
    world.StepSeconds(2.6f);
    // These are the digits of the Earthquake song's "13531", each less one: 1, 3, 5, 3, 1 become
    // rows 0, 2, 4, 2, 0, one for each column.
    const int rows[] = {0, 2, 4, 2, 0};
    for (int c = 0; c < 5; ++c)
        composer.Columns[static_cast<std::size_t>(c)]->SelectNote(rows[c]);
    composer.PlaySong();
    world.StepSeconds(5.1f + 4.5f); // the song, the earthquake and the hero's surprise begin
    ASSERT_TRUE(composer.songs[4].unloked);
    EXPECT_FALSE(journal.isItOpen);
    // Small steps stop soon after the book opens, while it is still locked as ExpectShownOn
    // requires. The limit of 200 steps of 0.05 s, or 10 s, turns a book that never opens into a
    // failed check and not an endless loop.
    for (int step = 0; step < 200 && !journal.isItOpen; ++step)
        world.StepSeconds(0.05f);
    ExpectShownOn(Enums::TypeOfPage::Music);
    WindowMusicController::RaiseWeatherStopEvents();
}

// The book lets the world go on while it is open; only its closing sets the time scale back.
TEST_F(JournalNewItemTest, TheOpenJournalLeavesTimeRunningAndPlaysItsOpeningAtOnce) {
    TweenUtilities& pop = world.CreateObject("TabPop").AddComponent<TweenUtilities>();
    TweenSettings grow;
    // Gives the opening a delay to clear. It must be 0 right after OpenWindow, before any frame
    // has run.
    grow.delay = 0.4f;
    pop.tweens.push_back(std::move(grow));
    journal.tweenItems.emplace_back(&pop);

    journal.OpenWindow(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(pop.tweens.front().delay, 0.0f);
    const float before = engine::Time::GameTime();
    world.StepSeconds(0.5f);
    // Half a second is stepped but only 0.4 s is asked for, which leaves room for rounding to
    // whole frames.
    EXPECT_GT(engine::Time::GameTime(), before + 0.4f);
    // Opening left the scale alone, yet closing must still write 1, even over a value set from
    // outside in the meantime.
    engine::Time::SetTimeScale(0.5f); // another window's doing
    input.CloseWindow();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
