/*
 * Checks how taps on five columns become a song and what the song then sets off. The picks form a
 * string of digits that, once the performance is over, is matched against the unlocked songs; a
 * match closes the window, plays the song and raises its weather event. ComposerRig wires the hub,
 * the hero, the columns and the songs, and the SongComposerTest fixture adds listeners that note
 * the events in the order they come. Playback runs on timed waits, so the seconds stepped are part
 * of what a test states. The weather events are static, shared by all rigs, and have to be stopped
 * between tests.
 */
#include "activities/music/MusicColumn.h"
#include "activities/music/NpcInstrumentEvent.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Scene.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/InventoryWindowController.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include "world/travel/TeleportWindowController.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Song = Enums::TypeOgSong;
using Instrument = Enums::TypeOfInstrument;

// The hub and the hero with a composer of five columns of five notes and the five songs.
struct ComposerRig {
    // The order matters: the hub rig and the composer live in this world, and the constructor body
    // needs all three.
    TestWorld world{0.05f};
    HubRig rig{world};
    WindowMusicController& composer = world.Spawn<WindowMusicController>();

    ComposerRig() {
        // A digit is the tapped row plus one, read column by column, so 13531 means rows 0, 2, 4,
        // 2, 0. A song's position in this list is also its number for unlockSong and in the save
        // records, so reordering the list would break the tests.
        composer.songs = {{"12345", Song::Rain, nullptr, false},
                          {"54321", Song::Heat, nullptr, false},
                          {"11111", Song::Windy, nullptr, false},
                          {"33333", Song::Fog, nullptr, false},
                          {"13531", Song::Earthquake, nullptr, false}};
        for (int c = 0; c < 5; ++c) {
            MusicColumn& column = world.Spawn<MusicColumn>();
            for (int r = 0; r < 5; ++r) {
                MusicColumn::RowData row;
                row.NoteType = static_cast<MusicColumn::TypeOfNote>(r);
                column.Rows.push_back(row);
            }
            composer.Columns.push_back(engine::Ref<MusicColumn>(&column));
        }
        rig.hub->MusicWindow = engine::Ref<WindowMusicController>(&composer);
    }
    // The events outlive the rig, so the stops are raised here to keep weather started in one test
    // from lasting into the next.
    ~ComposerRig() { WindowMusicController::RaiseWeatherStopEvents(); }

    MusicColumn& Column(int c) { return *composer.Columns[static_cast<std::size_t>(c)].Get(); }
    bool Held() const { return rig.hero->IsHeld(WindowMusicController::HeroKey); }
    void EnterTower() { Enter("000_Tower_Hub"); }
    // Loads an empty scene next to the present ones and makes it the active one. The frame in
    // between comes before the lookup by name, whose result is dereferenced and so must not be
    // null.
    void Enter(const std::string& scene) {
        world.runtime.Scenes().RegisterScene(scene, [](engine::Scene&) {});
        world.runtime.Scenes().LoadScene(scene, engine::LoadSceneMode::Additive);
        world.StepFrames(1);
        world.runtime.Scenes().SetActiveScene(*world.runtime.Scenes().GetSceneByName(scene));
    }
    // Taps per column: a row (from 0), several rows in turn, or none.
    void Compose(const std::vector<std::vector<int>>& taps) {
        // Taps in one column act in turn: {3, 0} moves the pick from row 3 to row 0, while {0, 0}
        // sets row 0 and then takes it away. An empty list leaves the column as it was, which may
        // be with a pick from an earlier call.
        for (std::size_t c = 0; c < taps.size(); ++c)
            for (int row : taps[c])
                Column(static_cast<int>(c)).SelectNote(row);
    }
    // The performance takes five seconds, one for each column, so callers pass 5.1 to stop just
    // after it and add more for what follows.
    void PlayAndWait(float seconds) {
        composer.PlaySong();
        world.StepSeconds(seconds);
    }
};

class SongComposerTest : public ::testing::Test {
protected:
    ComposerRig music;
    TestWorld& world = music.world;
    HubRig& rig = music.rig;
    WindowMusicController& composer = music.composer;
    std::vector<std::string> heard;
    // Declared last, so the subscriptions are destroyed before heard, which their callbacks write
    // to, and before music, whose destructor raises the stop events.
    std::vector<engine::Subscription> listening;

    void SetUp() override {
        Listen(WindowMusicController::RainEvent, "rain");
        Listen(WindowMusicController::WindyEvent, "wind");
        Listen(WindowMusicController::EarthquakeEvent, "earthquake");
        // The fog's stop event marks the end of other weather too: the earthquake test hears it
        // after its quake. Heat has no listener, so a heat song would leave no trace in heard.
        Listen(WindowMusicController::FogEventStop, "stop");
    }
    void Listen(engine::Event<>& event, const std::string& name) {
        // The name is captured by value because the caller's string is gone by the time the event
        // fires. The captured fixture pointer means that the subscription must not outlive the
        // fixture.
        listening.push_back(event.Subscribe([this, name] { heard.push_back(name); }));
    }
    MusicColumn& Column(int c) { return music.Column(c); }
    void Unlock(int song) { composer.unlockSong(song); }
    bool Held() const { return music.Held(); }
    void Compose(const std::vector<std::vector<int>>& taps) { music.Compose(taps); }
    void PlayAndWait(float seconds) { music.PlayAndWait(seconds); }
};

} // namespace

TEST(SongComposerCombinationTest, TheCombinationIsRecognisedOnlyWhenWholeUnlockedAndOutsideTheTower) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> taps;
        std::vector<int> unlocked;
        std::vector<std::pair<int, std::string>> renamed; // songs given another combination
        bool tower;
        const char* combination;
        int played; // the song position, -1 for none
    };
    // Untouched and emptied columns differ: with the last column untouched the string is 13530,
    // five digits long, but after a second tap on the same row it is 1353, one digit short.
    // Neither equals 13531, so no song is played.
    const Case cases[] = {
        {"the earthquake song, unlocked", {{0}, {2}, {4}, {2}, {0}}, {4}, {}, false, "13531", 4},
        {"an untouched column adds 0", {{0}, {2}, {4}, {2}, {}}, {4}, {}, false, "13530", -1},
        {"an emptied column adds nothing", {{0}, {2}, {4}, {2}, {0, 0}}, {4}, {}, false, "1353", -1},
        {"a moved pick counts where it ends", {{3, 0}, {2}, {4}, {2}, {0}}, {4}, {}, false, "13531", 4},
        {"a locked song does nothing", {{0}, {2}, {4}, {2}, {0}}, {}, {}, false, "13531", -1},
        {"of two songs alike the earlier wins",
         {{0}, {1}, {2}, {3}, {4}},
         {0, 2},
         {{2, "12345"}},
         false,
         "12345",
         0},
        {"a locked earlier song lets the later one play",
         {{0}, {1}, {2}, {3}, {4}},
         {2},
         {{2, "12345"}},
         false,
         "12345",
         2},
        {"a tower scene refuses every song", {{0}, {2}, {4}, {2}, {0}}, {4}, {}, true, "13531", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so no picks, unlocks or changed combinations carry over from
        // the one before.
        ComposerRig music;
        WindowMusicController& window = music.composer;
        // Giving song 2 the combination of song 0 makes 12345 ambiguous. With both unlocked the
        // search stops at song 0; with song 2 alone unlocked it passes over the locked song 0 and
        // finds 2.
        for (const auto& [song, combination] : c.renamed)
            window.songs[static_cast<std::size_t>(song)].combination = combination;
        window.CheckSongsUnlocket();
        for (int song : c.unlocked)
            window.unlockSong(song);
        // The tower does not keep the window from opening, as the assertion below shows; what it
        // refuses is the song at the end of the performance.
        if (c.tower) music.EnterTower();
        window.SetUpWindow(Instrument::Bongos, nullptr);
        ASSERT_TRUE(window.windowOpen);
        music.Compose(c.taps);
        EXPECT_EQ(window.Combination(), c.combination);
        window.PlaySong();
        // The two waits enclose the five-second mark: at 4.9 seconds the performance must still
        // run, and at 5.2 it must be over.
        music.world.StepSeconds(4.9f);
        EXPECT_TRUE(window.playingPlayerSong) << "five columns at one second each";
        music.world.StepSeconds(0.3f);
        EXPECT_FALSE(window.playingPlayerSong);
        EXPECT_TRUE(music.world.log.Contains(std::string("The composer played \"") + c.combination + "\""));
        if (c.played >= 0) {
            EXPECT_TRUE(music.world.log.Contains("The composer plays song " + std::to_string(c.played)));
            EXPECT_FALSE(window.windowOpen);
        } else {
            // The text searched for carries no song number, so any song that started would fail
            // the case.
            EXPECT_FALSE(music.world.log.Contains("The composer plays song"));
            EXPECT_TRUE(window.windowOpen) << "the columns are given back";
            EXPECT_TRUE(music.Column(0).canChangeNotes);
        }
    }
}

// Counted from the press of play: the performance ends after 5 seconds, the song is still sounding
// at 9.3, and by 9.5 the earthquake has come and the hero is free. The stop event follows within
// another 5.1 seconds.
TEST_F(SongComposerTest, TheEarthquakeSongShakesAfterThePerformanceAndGivesTheHeroBack) {
    Unlock(4);
    composer.SetUpWindow(Instrument::Bongos, nullptr);
    EXPECT_TRUE(Held());
    Compose({{0}, {2}, {4}, {2}, {0}});
    PlayAndWait(5.1f); // recognised; the window closes
    EXPECT_FALSE(composer.windowOpen);
    EXPECT_TRUE(Held()) << "he plays the song";
    world.StepSeconds(4.2f);
    EXPECT_TRUE(heard.empty()) << "the whole song sounds first";
    world.StepSeconds(0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"earthquake"})) << "no video before the earthquake";
    EXPECT_FALSE(Held());
    world.StepSeconds(5.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"earthquake", "stop"}));
}

TEST_F(SongComposerTest, ARainSongRainsAfterItsWeatherVideo) {
    Unlock(0);
    composer.SetUpWindow(Instrument::Ukelele, nullptr);
    Compose({{0}, {1}, {2}, {3}, {4}});
    // That makes 9.6 seconds, just past the 9.5 by which the earthquake test has heard its event.
    // The missing video therefore must add almost no delay, or the rain would not have come yet.
    PlayAndWait(5.1f + 0.2f + 4.3f);
    // The pack's test hub has no video table: the missing video ends at once, and the rain follows.
    EXPECT_TRUE(world.log.Contains("ID Video not found"));
    EXPECT_EQ(heard, (std::vector<std::string>{"rain"}));
    EXPECT_EQ(rig.hub->indexLastPlayedSong, 0);
    EXPECT_FALSE(Held());
}

// The wind takes the hero up in the balloon: its window opens after the song, but not in the caves,
// where no balloon can come; the taught wind song opens the bird's jungle-only trip instead.
TEST_F(SongComposerTest, TheWindySongOpensTheBalloonWindowOutsideTheCaves) {
    TeleportWindowController& balloon = world.Spawn<TeleportWindowController>();
    // The cave scene is listed as well, so a missing entry cannot be the reason why the balloon
    // stays away in the second half.
    balloon.onlyScenes = {"Test", "001_MountainCaves"};
    rig.hub->teleportController = engine::Ref<TeleportWindowController>(&balloon);
    // The travel window holds the hero under its own key, separate from the composer's, so its
    // opening can be told from a hold the composer still has.
    const auto balloonHolds = [&] { return rig.hero->IsHeld(TeleportWindowController::HeroKey); };
    Unlock(2);
    composer.SetUpWindow(Instrument::Bongos, nullptr);
    Compose({{0}, {0}, {0}, {0}, {0}});
    PlayAndWait(5.1f + 0.2f + 4.3f);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "wind"), heard.end());
    EXPECT_TRUE(balloonHolds()) << "the travel window is opening";
    EXPECT_FALSE(balloon.isTutorialEnabled);
    balloon.CloseWindow();
    world.StepSeconds(1.0f);
    // The first trip's hold must be gone before the caves are tried, or it would be mistaken for a
    // second opening.
    ASSERT_FALSE(balloonHolds());

    music.Enter("001_MountainCaves");
    heard.clear();
    composer.SetUpWindow(Instrument::Bongos, nullptr);
    // The same taps work again because reopening the window has cleared the columns. If the picks
    // were still there, tapping row 0 once more would take them away.
    Compose({{0}, {0}, {0}, {0}, {0}});
    PlayAndWait(5.1f + 0.2f + 4.3f);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "wind"), heard.end());
    EXPECT_FALSE(balloonHolds()) << "no balloon in the caves";
}

TEST_F(SongComposerTest, TheTaughtWindSongOpensTheJungleTrip) {
    TeleportWindowController& balloon = world.Spawn<TeleportWindowController>();
    balloon.onlyScenes = {"Test"};
    rig.hub->teleportController = engine::Ref<TeleportWindowController>(&balloon);
    // The song is not unlocked beforehand: playing it correctly in the lesson is what unlocks it.
    composer.OpenTutorialSong(Song::Windy, Instrument::Bongos, nullptr);
    world.StepSeconds(2.6f);
    Compose({{0}, {0}, {0}, {0}, {0}});
    PlayAndWait(5.1f);
    EXPECT_TRUE(composer.songs[2].unloked);
    // A learnt song keeps the hero longer than an ordinary one. The earthquake lesson frees him
    // within 4.5 + 1.0 + 4.1 = 9.6 seconds of this point, so ten cover the hold here as well.
    world.StepSeconds(10.0f);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "wind"), heard.end());
    EXPECT_TRUE(balloon.isTutorialEnabled) << "the bird's trip offers the jungle alone";
    EXPECT_TRUE(world.log.Contains("Jungle Zone Tutorial"));
    EXPECT_FALSE(Held()) << "the travel window holds the hero now, not the composer";
}

TEST_F(SongComposerTest, PlayAndCloseAreRefusedWhileASongPlays) {
    // No song is unlocked here, so 11111 is refused at the end and the window stays open until the
    // test closes it.
    composer.SetUpWindow(Instrument::Bongos, nullptr);
    Compose({{0}, {0}, {0}, {0}, {0}});
    composer.PlaySong();
    world.StepSeconds(1.5f);
    // This second press must not start the performance over. The first ends at 5 seconds, before
    // the check at 1.5 + 4.0 = 5.5; one restarted here would run until 6.5 and still be playing
    // then.
    composer.PlaySong();
    composer.HideWindow();
    EXPECT_TRUE(composer.windowOpen);
    Column(2).SelectNote(3);
    EXPECT_EQ(Column(2).SelectectNote, MusicColumn::TypeOfNote::A) << "a locked column keeps its note";
    world.StepSeconds(4.0f);
    EXPECT_FALSE(composer.playingPlayerSong);
    composer.HideWindow();
    EXPECT_FALSE(composer.windowOpen);
    EXPECT_TRUE(Held()) << "let go a moment after the window shuts";
    world.StepSeconds(0.3f);
    EXPECT_FALSE(Held());
}

TEST_F(SongComposerTest, TheTutorialDemonstratesRejectsAWrongSongAndUnlocksTheRightOne) {
    composer.OpenTutorialSong(Song::Earthquake, Instrument::Bongos, nullptr);
    EXPECT_TRUE(composer.windowOpen);
    world.StepSeconds(2.6f);
    // These are the notes of 13531, so digit 1 shows A, digit 3 shows E and digit 5 shows C: the
    // notes do not follow the alphabet down the rows.
    const MusicColumn::TypeOfNote shown[] = {MusicColumn::TypeOfNote::A, MusicColumn::TypeOfNote::E,
                                             MusicColumn::TypeOfNote::C, MusicColumn::TypeOfNote::E,
                                             MusicColumn::TypeOfNote::A};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Column(c).SelectectNoteTutorial, shown[c]) << c;
    EXPECT_FALSE(composer.playingPlayerSong);
    composer.HideWindow();
    EXPECT_TRUE(composer.windowOpen) << "the lesson must be played first";

    Compose({{0}, {1}, {2}, {3}, {4}}); // the rain song: a song, but not this one
    PlayAndWait(5.1f);
    EXPECT_TRUE(composer.windowOpen);
    EXPECT_TRUE(composer.showingTutorial);
    world.StepSeconds(1.0f);
    // A wrong attempt leaves the picks in place. Column 0 already has its right note and gets no
    // tap, since tapping row 0 again would clear it; the others move from rows 1, 2, 3, 4 to 2, 4,
    // 2, 0.
    Compose({{}, {2}, {4}, {2}, {0}});
    PlayAndWait(5.1f);
    EXPECT_FALSE(composer.showingTutorial);
    EXPECT_TRUE(composer.songs[4].unloked);
    // The unlock has to reach the save record as well as the song list, or it would be lost with
    // the composer.
    EXPECT_EQ(SaveData::current().SongsUnloked[4].isItUnloked, 1);
    world.StepSeconds(4.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"earthquake"}));
    EXPECT_TRUE(Held()) << "the surprise after a learnt song";
    // The hero is held for a while beyond the earthquake: still held 4.5 seconds after the
    // performance, and free by 9.6.
    world.StepSeconds(1.0f + 4.1f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(composer.tutorialWasEnabled);
}

// A tower refuses every song; a tutorial opened there must still let the hero go.
TEST_F(SongComposerTest, ATutorialInATowerSceneCanBeLeftOrFinished) {
    music.EnterTower();
    ASSERT_TRUE(rig.hub->CheckIfPlayerOnTower());
    composer.OpenTutorialSong(Song::Earthquake, Instrument::Bongos, nullptr);
    world.StepSeconds(2.6f);
    // Elsewhere a lesson refuses to close until it has been played. Here closing works at once and
    // ends the tutorial along with the window.
    composer.HideWindow();
    EXPECT_FALSE(composer.windowOpen);
    EXPECT_FALSE(composer.showingTutorial);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(Held());

    composer.OpenTutorialSong(Song::Earthquake, Instrument::Bongos, nullptr);
    world.StepSeconds(2.6f);
    Compose({{0}, {2}, {4}, {2}, {0}});
    PlayAndWait(5.1f);
    EXPECT_FALSE(composer.windowOpen);
    EXPECT_TRUE(composer.songs[4].unloked) << "the lesson is learnt";
    // Outside the tower the earthquake comes within 4.5 seconds of the performance, so six seconds
    // of silence mean that it was refused and is not merely late.
    world.StepSeconds(6.0f);
    EXPECT_TRUE(heard.empty()) << "but no weather in the tower";
    EXPECT_FALSE(Held());
}

TEST_F(SongComposerTest, TheRecordsGrowToEverySongAndIgnoreStrangers) {
    // Each pair is a song number and its unlocked flag. The check keeps these three and adds
    // records for songs 2, 3 and 4, which makes six: one for each of the five songs, and the one
    // for song 9, kept but ignored.
    SaveData::current().SongsUnloked = {{0, 1}, {1, 0}, {9, 1}}; // a save from before three songs
    composer.CheckSongsUnlocket();
    std::vector<SongsSaveData>& records = SaveData::current().SongsUnloked;
    ASSERT_EQ(records.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            std::count_if(records.begin(), records.end(), [i](const SongsSaveData& r) { return r.ID == i; }),
            1)
            << i;
    EXPECT_TRUE(composer.songs[0].unloked);
    EXPECT_FALSE(composer.songs[1].unloked);
    EXPECT_TRUE(world.log.Contains("A song record names song 9 of 5; it is ignored"));

    composer.unlockSong(Song::Fog);
    EXPECT_TRUE(composer.songs[3].unloked);
    // Looked up after the unlock, because a change to the vector could invalidate an iterator. It
    // is dereferenced without a check, as the loop above has shown that each song has its record.
    const auto fog =
        std::find_if(records.begin(), records.end(), [](const SongsSaveData& r) { return r.ID == 3; });
    EXPECT_EQ(fog->isItUnloked, 1) << "the new song's unlock reaches the save";
    EXPECT_FALSE(world.log.Contains("Count:"));
    // With songs 0 and 3 unlocked, two of five, the journal section must still be open; it is
    // added when the last song is unlocked.
    const std::vector<std::string>& sections = SaveData::current().JournalSectionsCompleted;
    EXPECT_TRUE(std::find(sections.begin(), sections.end(), "Songs") == sections.end());
    composer.UnlockAllSongs();
    EXPECT_TRUE(world.log.Contains("<color=magenta>Count: 5</color>"));
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "Songs"), 1) << "five songs complete the section";
    composer.CheckSongsUnlocket();
    EXPECT_EQ(std::count(sections.begin(), sections.end(), "Songs"), 1)
        << "and a later check does not add it twice";
}

TEST_F(SongComposerTest, AnInstrumentEventTeachesItsSong) {
    struct Case {
        NpcInstrumentEvent::TutorialType type;
        Song song;
        Instrument instrument;
    };
    const Case cases[] = {{NpcInstrumentEvent::TutorialType::Flute, Song::Windy, Instrument::Flauta},
                          {NpcInstrumentEvent::TutorialType::Saxofon, Song::Heat, Instrument::Saxofon}};
    NpcInstrumentEvent& trigger = world.Spawn<NpcInstrumentEvent>();
    // The camera type teaches no song. It has to be tried first, while showingTutorial is still
    // false, because the lessons below leave the flag set.
    trigger.type = NpcInstrumentEvent::TutorialType::Camera;
    trigger.TriggerEvent();
    EXPECT_FALSE(composer.showingTutorial);
    // The first lesson is not closed before the second trigger, so showingTutorial may be left
    // over from it. The song and the instrument are what prove that the new lesson took its place.
    for (const Case& c : cases) {
        trigger.type = c.type;
        trigger.TriggerEvent();
        EXPECT_TRUE(composer.showingTutorial);
        EXPECT_EQ(composer.songToLearnTutorial, c.song);
        EXPECT_EQ(composer.Intrument, c.instrument);
    }
}

TEST_F(SongComposerTest, AnInstrumentUsedFromTheBagOpensTheComposerWhereSpecialObjectsMay) {
    InventoryWindowController& bagWindow = world.Spawn<InventoryWindowController>();
    std::shared_ptr<ItemData> bongos = std::make_shared<ItemData>();
    bongos->id = 46;
    bongos->instrument = {.isItInstrument = true, .intrumentType = Instrument::Bongos};
    rig.hero->inventory->AddItem(bongos, 1, false, false);
    // Selected after it is added, since the selection is the bag's entry for the item and not the
    // item itself.
    rig.hero->currentSelectedItem = rig.hero->inventory->GetItemByItemData(bongos.get());
    ASSERT_TRUE(rig.hero->currentSelectedItem);

    // The same call is made with the flag off and then on, with nothing else changed, so the flag
    // alone decides whether the composer opens.
    rig.hero->CanOpenSpecialObjects = false;
    bagWindow.UseItem();
    EXPECT_FALSE(composer.windowOpen);
    EXPECT_FALSE(Held());

    rig.hero->CanOpenSpecialObjects = true;
    bagWindow.UseItem();
    EXPECT_TRUE(composer.windowOpen);
    EXPECT_EQ(composer.Intrument, Instrument::Bongos);
    // The two names differ by one letter: Intrument is the kind of instrument, and instrument is
    // the item it was opened with.
    EXPECT_EQ(composer.instrument, bongos);
    EXPECT_TRUE(Held());
    EXPECT_EQ(rig.hero->inventory->GetItemByItemData(bongos.get())->Quantity(), 1)
        << "an instrument is not used up";
}

TEST_F(SongComposerTest, AReopenedWindowShowsNoPicksAndItsUntouchedColumnsAddZero) {
    composer.SetUpWindow(Instrument::Bongos, nullptr);
    Compose({{0}, {2}, {4}, {2}, {0}});
    // Closed without playing, so the five picks are still set when the window shuts and have to be
    // gone once it opens again.
    composer.HideWindow();
    world.StepSeconds(0.3f);
    composer.SetUpWindow(Instrument::Flauta, nullptr);
    // Five zeros and not an empty string: the columns must count as untouched, not as emptied by a
    // second tap, which would add no digit.
    EXPECT_EQ(composer.Combination(), "00000");
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Column(c).SelectectNote, MusicColumn::TypeOfNote::None) << c;
        EXPECT_EQ(Column(c).IntrumentPreview, Instrument::Flauta) << c;
    }
    // Row 2 gives digit 3, and it stands in second place because each untouched column keeps its
    // 0.
    Column(1).SelectNote(2);
    EXPECT_EQ(composer.Combination(), "03000");
}
