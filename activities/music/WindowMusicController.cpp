/*
 * Runs the instrument composer from its opening to the weather a song brings. SetUpWindow opens
 * it, PlaySong sounds the columns through TempoSequence, and CheckEffect compares the result with
 * songs; an accepted song passes through PlayedSongSequence, a video if it has one, AfterCutscene
 * and EffectSequence. These steps are routines spread over seconds, so flags such as
 * playingPlayerSong, showingTutorial and songClosing carry the state between them, and several
 * must change before HideWindow is called. One hero hold serves both window and performance.
 * Unlocks are kept in the save records and mirrored into songs.
 */
#include "activities/music/WindowMusicController.h"
#include "activities/music/MusicColumn.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/UIFocus.h"
#include "foundation/ui/WindowManager.h"
#include "items/catalogue/ItemData.h"
#include "player/InputController.h"
#include "player/tools/InstrumentSkill.h"
#include "world/travel/TeleportWindowController.h"
#include <algorithm>
#include <string>
#include <utility>

namespace {

// Used by both CloseSequence and PlayedSongSequence, so after a song the two waits fall due
// together; PlayedSongSequence settles which of them goes first.
constexpr float CloseReleaseDelay = 0.2f;
constexpr float PerformanceSeconds = 4.2f;
constexpr float ErrorSeconds = 1.0f;
constexpr float DemonstrationStep = 0.5f;
constexpr float AfterTutorialWait = 1.0f;
constexpr float SurpriseSeconds = 4.0f;

// A null result means the song has no video. PlayedSongSequence then goes straight to
// AfterCutscene, as it does for Earthquake.
const char* VideoOf(Enums::TypeOgSong type) {
    switch (type) {
    case Enums::TypeOgSong::Rain:
        return "Weather-Rain";
    case Enums::TypeOgSong::Heat:
        return "Weather-Sun";
    case Enums::TypeOgSong::Windy:
        return "Weather-Wind";
    case Enums::TypeOgSong::Fog:
        return "Weather-Fog";
    case Enums::TypeOgSong::Earthquake:
        return nullptr;
    }
    return nullptr;
}

MusicController* Music() {
    HubWorld* hub = HubWorld::Current();
    return hub ? hub->GetMusicController() : nullptr;
}

void ResumeMusic() {
    if (MusicController* music = Music()) music->ResumeMusic();
}

void ShowCamera(bool shown) {
    if (HeroBody* hero = HeroBody::Current())
        if (engine::Object* camera = hero->CameraInstrumnet()) camera->SetActive(shown);
}

std::shared_ptr<engine::Sprite> PictureOf(const std::shared_ptr<ItemData>& item) {
    return item ? item->Sprite() : nullptr;
}

} // namespace

// events >>>
engine::Event<>* WindowMusicController::WeatherEventOf(Enums::TypeOgSong song) {
    switch (song) {
    case Enums::TypeOgSong::Rain:
        return &RainEvent;
    case Enums::TypeOgSong::Heat:
        return &HeatEvent;
    case Enums::TypeOgSong::Windy:
        return &WindyEvent;
    case Enums::TypeOgSong::Fog:
        return &FogEvent;
    // Earthquake has a start event but no stop event, so listeners to it get no end signal from
    // RaiseWeatherStopEvents.
    case Enums::TypeOgSong::Earthquake:
        return &EarthquakeEvent;
    }
    return nullptr;
}

void WindowMusicController::RaiseWeatherEvent(Enums::TypeOgSong song) {
    engine::Event<>* played = WeatherEventOf(song);
    if (!played) {
        engine::Log::Warning("WindowMusicController: unknown song type " +
                                 std::to_string(static_cast<int>(song)),
                             &GetObject());
        return;
    }
    played->Invoke();
    // Each song schedules its own stop, so a second song does not put off the first one's.
    StartRoutine(StopAfterDelay());
}

void WindowMusicController::RaiseWeatherStopEvents() {
    RainEventStop.Invoke();
    HeatEventStop.Invoke();
    WindyEventStop.Invoke();
    FogEventStop.Invoke();
}

// All four stop events go out whatever was played. With timeToStop at 5, songs taking effect at 0
// and 3 seconds give stops at 5 and 8, so the second song's weather already gets a stop 2 seconds
// after it began.
engine::Routine WindowMusicController::StopAfterDelay() {
    co_await engine::WaitForSeconds{timeToStop};
    RaiseWeatherStopEvents();
}
// <<< events

void WindowMusicController::OnCreate() {
    // A slot loaded from the title, or a record applied to the running game, brings its own records.
    slotLoaded = SerializationManager::OnUpdateSaveFile.Subscribe([this] { CheckSongsUnlocket(); });
    recordApplied = SaveData::ApplyingToGame.Subscribe([this](SaveData&) { CheckSongsUnlocket(); });
    // The subscriptions above cover later changes only; the save that is current now is read here.
    CheckSongsUnlocket();
}

void WindowMusicController::OnDestroy() {
    ReleaseEverything();
}

void WindowMusicController::ReleaseEverything() {
    closeInput.Release();
    afterVideo.Release();
    // The pause button and bag are given back only if the hold is still in force, so destroying an
    // idle composer does not switch on controls that something else has hidden.
    if (hold.IsHeld()) {
        hold.Release();
        if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    }
}

void WindowMusicController::OnFrame() {
    // Checked every frame because other code may start the music again after SetUpWindow stopped
    // it.
    if (!windowOpen) return;
    // Silenced, not lowered, while the window is open.
    if (MusicController* music = Music(); music && music->playingSoung) music->StopMusic();
}

bool WindowMusicController::OnTower() const {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->CheckIfPlayerOnTower();
}

// Locking guards the notes while they are being played or demonstrated. Each path that locks has
// to unlock again before the player's next try.
void WindowMusicController::LockColumns(bool locked) {
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (MusicColumn* shown = column.Get()) shown->canChangeNotes = !locked;
}

void WindowMusicController::TintColumns(float r, float g, float b) {
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (MusicColumn* shown = column.Get()) shown->TintBackgrounds({r, g, b, 1.0f});
}

// window >>>
void WindowMusicController::SetUpWindow(Enums::TypeOfInstrument type, std::shared_ptr<ItemData> item) {
    HeroControl* hero = HeroControl::Current();
    // A second opening is refused as a whole, before anything is held or hidden. A missing hero
    // does not refuse it.
    if (windowOpen || (hero && !hero->GetCanOpenSpecialObjects())) return;
    if (MusicController* music = Music()) music->StopMusic();
    // Index 0 is the untouched state, which still adds a "0" to the combination; it differs from
    // MusicColumn::EmptyIndex, which adds nothing.
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (MusicColumn* shown = column.Get()) shown->selectedRow.index = 0;
    closeRoutine.Stop(); // a close still under way gives its hold to this opening
    hold.Hold();
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    if (WindowManager* panel = Window.Get()) panel->OpenWindow();
    // Given back in FinishClose, not in HideWindow, so the interface map lasts through the short
    // closing delay.
    maps.TakeInterfaceMap();
    Intrument = type;
    instrument = std::move(item);
    windowOpen = true;
    const std::shared_ptr<engine::Sprite> picture = PictureOf(instrument);
    if (engine::ui::Image* icon = InstrumentIcon.Get()) icon->sprite = picture;
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (MusicColumn* shown = column.Get()) {
            shown->SetUpInstrument(type, picture);
            // OpenTutorialSong has already cleared the columns before it comes here with
            // showingTutorial set.
            if (!showingTutorial) shown->ClearTutorial(picture);
        }
    CheckSongsUnlocket();
    CheckForSongs();
    HubWorld* hub = HubWorld::Current();
    if (InputController* input = hub ? hub->GetInputController() : nullptr)
        closeInput = input->ActionCloseWindow.Subscribe([this] { HideWindow(); });
    engine::Log::Info("The composer opens for instrument " + std::to_string(static_cast<int>(type)),
                      &GetObject());
}

void WindowMusicController::HideWindow() {
    // Callers that close the window after a song must clear playingPlayerSong first, or the call
    // does nothing. The same goes for showingTutorial outside a tower.
    if (!windowOpen || playingPlayerSong) return;
    if (showingTutorial) {
        // A tower refuses every song, so the tutorial could never end there: closing cancels it.
        if (!OnTower()) return;
        engine::Log::Info("The song tutorial is left in a tower scene; it is cancelled", &GetObject());
        showingTutorial = false;
        tutorialWasEnabled = false;
        tutorialRoutine.Stop();
    }
    closeInput.Release();
    // The window counts as closed at once, while the hold and the input map stay until
    // CloseSequence ends 0.2 seconds later. A new opening within that time is allowed and stops
    // closeRoutine.
    windowOpen = false;
    if (WindowManager* panel = Window.Get()) panel->CloseWindow();
    closeRoutine = StartRoutine(CloseSequence());
    if (HubHud* hud = HubHud::Current()) hud->ActivatePauseWindowAndBag();
    // After an accepted song the music stays silent through the performance and the video;
    // ClosingSteps or the balloon branch of EffectSequence resumes it.
    if (!songClosing) ResumeMusic();
}

engine::Routine WindowMusicController::CloseSequence() {
    co_await engine::WaitForSeconds{CloseReleaseDelay};
    FinishClose();
}

// Reached once per closing: from CloseSequence when its delay ends, or from PlayedSongSequence,
// which stops that routine first and does the release itself.
void WindowMusicController::FinishClose() {
    hold.Release();
    maps.GiveBackMap();
    UIFocus::ResetInputModule();
}

// Digits are joined in column order without separators, so columns at 3, 0, emptied and 2 give
// "302".
std::string WindowMusicController::Combination() const {
    std::string combination;
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (const MusicColumn* shown = column.Get();
            shown && shown->selectedRow.index != MusicColumn::EmptyIndex)
            combination += std::to_string(shown->selectedRow.index);
    return combination;
}

void WindowMusicController::PlaySong() {
    // The flag stays set until the played combination has been answered, so pressing play again
    // cannot start a second playback over the first.
    if (playingPlayerSong) return;
    LockColumns(true);
    playingPlayerSong = true;
    tempoRoutine = StartRoutine(TempoSequence());
}

engine::Routine WindowMusicController::TempoSequence() {
    if (TweenUtilities* button = tweenPlayButton.Get()) button->KillAll();
    std::string combination;
    for (const engine::Ref<MusicColumn>& column : Columns) {
        MusicColumn* shown = column.Get();
        if (!shown) continue;
        // An emptied column adds no digit but still takes its turn and its Tempo seconds: four
        // columns at 1 second last 4 seconds whatever they hold. The columns are locked, so the
        // text built here matches what is heard.
        if (shown->selectedRow.index != MusicColumn::EmptyIndex)
            combination += std::to_string(shown->selectedRow.index);
        shown->GetTransform().SetSiblingIndex(5);
        shown->TintBackgrounds({207.0f / 255.0f, 237.0f / 255.0f, 147.0f / 255.0f, 1.0f});
        MusicColumn::PlayNote(shown->SelectectNote, Intrument);
        co_await engine::WaitForSeconds{Tempo};
        shown->TintBackgrounds({1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (TweenUtilities* button = tweenPlayButton.Get()) button->TweenAll();
    engine::Log::Info("The composer played \"" + combination + "\"", &GetObject());
    // Keep this as the last step: CheckEffect may put ErrorAnswer into tempoRoutine, the slot that
    // holds this very routine.
    CheckEffect(combination);
}

void WindowMusicController::CheckEffect(const std::string& comToCheck) {
    // The first match in list order wins. In free play a locked song is passed over, so a later
    // unlocked song with the same combination can still match; during a lesson locked songs count
    // too, since the one being taught may not be unlocked yet.
    const auto found = std::find_if(songs.begin(), songs.end(), [&](const AvalibleSongs& song) {
        return song.combination == comToCheck && (song.unloked || showingTutorial);
    });
    const int position = found == songs.end() ? -1 : static_cast<int>(found - songs.begin());
    const bool tower = OnTower();
    if (position >= 0 && !tower) {
        if (!showingTutorial) {
            PlayedASong(position);
        } else if (found->type == songToLearnTutorial) {
            // Cleared before PlayedASong because the sequence calls HideWindow, which refuses
            // while a lesson is showing. tutorialWasEnabled stays true, so that EffectSequence
            // later picks the lesson's ending.
            showingTutorial = false;
            unlockSong(position);
            PlayedASong(position);
        } else {
            // Another known song is still a wrong answer in a lesson, even one the player has
            // already unlocked.
            tempoRoutine = StartRoutine(ErrorAnswer());
        }
        return;
    }
    if (showingTutorial && tower && position >= 0 && found->type == songToLearnTutorial) {
        // A tower takes no weather, but the lesson is learnt: the song unlocks and the window
        // gives the hero back, where the red flash would keep him for ever.
        engine::Log::Info("The song is learnt in a tower scene; it brings no weather here", &GetObject());
        showingTutorial = false;
        tutorialWasEnabled = false;
        unlockSong(position);
        // Both this flag and showingTutorial must be down before HideWindow, which would otherwise
        // return early and leave the window open.
        playingPlayerSong = false;
        LockColumns(false);
        HideWindow();
        return;
    }
    if (showingTutorial) {
        tempoRoutine = StartRoutine(ErrorAnswer());
        return;
    }
    // In free play an unknown combination, or any song in a tower, gets no red flash; the columns
    // just open for another try.
    playingPlayerSong = false;
    LockColumns(false);
}

// The columns are still locked and playingPlayerSong is still set from PlaySong, so nothing can be
// changed or replayed during the red second. Both are lifted at its end, and a lesson goes on
// until the right song is played.
engine::Routine WindowMusicController::ErrorAnswer() {
    TintColumns(221.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f);
    co_await engine::WaitForSeconds{ErrorSeconds};
    playingPlayerSong = false;
    TintColumns(1.0f, 1.0f, 1.0f);
    LockColumns(false);
}
// <<< window

// records >>>
void WindowMusicController::CheckSongsUnlocket() {
    // Every check, not only on an empty list: a save made before a song was added gets its record.
    std::vector<SongsSaveData>& records = SaveData::current().SongsUnloked;
    // A record's ID is the song's position in songs, so reordering that list would move existing
    // unlocks to other songs. A save with records 0 to 3 and a list of five songs gains {4, 0}, a
    // locked entry.
    for (int i = 0; i < static_cast<int>(songs.size()); ++i)
        if (std::none_of(records.begin(), records.end(), [i](const SongsSaveData& r) { return r.ID == i; }))
            records.push_back({i, 0});
    CheckForSongs();
}

void WindowMusicController::CheckForSongs() {
    int count = 0;
    for (const SongsSaveData& record : SaveData::current().SongsUnloked) {
        if (record.isItUnloked == 0) continue;
        // The ID is used as an index below, so a stray record is skipped and not counted: with
        // five songs, IDs 0 to 4 pass and 5 is ignored.
        if (record.ID < 0 || record.ID >= static_cast<int>(songs.size())) {
            engine::Log::Warning("A song record names song " + std::to_string(record.ID) + " of " +
                                     std::to_string(songs.size()) + "; it is ignored",
                                 &GetObject());
            continue;
        }
        songs[static_cast<std::size_t>(record.ID)].unloked = true;
        ++count;
    }
    // This runs at every opening and unlock, so once five songs are unlocked the journal and
    // achievement calls are repeated each time.
    if (count < SongsForTheSection) return;
    if (HubWorld* hub = HubWorld::Current()) hub->CompleteJournalSection("Songs");
    engine::Log::Info("<color=magenta>Count: " + std::to_string(count) + "</color>", &GetObject());
    Achievements::Unlock(Achievement::lv_song);
}

void WindowMusicController::unlockSong(int songIndex) {
    if (songIndex < 0 || songIndex >= static_cast<int>(songs.size())) {
        engine::Log::Warning("No song " + std::to_string(songIndex) + " to unlock", &GetObject());
        return;
    }
    // Both the save record and the entry in songs are set: the record lasts with the save, while
    // CheckEffect reads only songs.
    for (SongsSaveData& record : SaveData::current().SongsUnloked)
        if (record.ID == songIndex && record.isItUnloked == 0) record.isItUnloked = 1;
    songs[static_cast<std::size_t>(songIndex)].unloked = true;
    CheckForSongs();
}

void WindowMusicController::unlockSong(Enums::TypeOgSong songToUnlock) {
    unlockSong(SongIndexOf(songToUnlock));
    CheckForSongs();
}

void WindowMusicController::UnlockAllSongs() {
    // Creates the missing records first, so the loop below has one to mark for every song.
    CheckSongsUnlocket();
    for (SongsSaveData& record : SaveData::current().SongsUnloked)
        record.isItUnloked = 1;
    for (AvalibleSongs& song : songs)
        song.unloked = true;
    engine::Log::Info("All songs unlocked", &GetObject());
    CheckForSongs();
}

int WindowMusicController::SongIndexOf(Enums::TypeOgSong type) const {
    for (int i = 0; i < static_cast<int>(songs.size()); ++i)
        if (songs[static_cast<std::size_t>(i)].type == type) return i;
    // Zero is also the answer for an empty list, so the result still needs a check before
    // indexing: unlockSong tests the range and TutorialSequence tests for an empty list.
    return 0;
}
// <<< records

// song >>>
void WindowMusicController::PlayedASong(int tmpIndex) {
    if (tmpIndex < 0 || tmpIndex >= static_cast<int>(songs.size())) return;
    songRoutine = StartRoutine(PlayedSongSequence(tmpIndex));
}

engine::Routine WindowMusicController::PlayedSongSequence(int tmpIndex) {
    const AvalibleSongs& song = songs[static_cast<std::size_t>(tmpIndex)];
    // Copied because the type is needed after the waits below, when the reference into songs may
    // no longer be good.
    const Enums::TypeOgSong type = song.type;
    engine::Log::Info("The composer plays song " + std::to_string(tmpIndex) + " \"" + song.combination + "\"",
                      &GetObject());
    // Order matters: HideWindow refuses while playingPlayerSong is set, and it would resume the
    // music if songClosing were not set yet.
    playingPlayerSong = false;
    songClosing = true;
    LockColumns(false);
    HideWindow();
    co_await engine::WaitForSeconds{CloseReleaseDelay};

    // The window's own release falls due now too: it goes first, so this hold stays.
    if (closeRoutine.IsRunning()) {
        closeRoutine.Stop();
        FinishClose();
    }
    ShowCamera(true);
    songClosing = false;
    if (HubHud* hud = HubHud::Current()) hud->DeactivatePauseWindowAndBag();
    // FinishClose has just released the window's hold; this one covers the performance and the
    // video and lasts until the song's effect has been dealt with.
    hold.Hold();
    if (HeroBody* hero = HeroBody::Current()) {
        hero->EnableInstruments();
        if (InstrumentSkill* skill = hero->IstrumentSkill()) skill->StartPlaying(Intrument);
    }
    if (HubWorld* hub = HubWorld::Current())
        if (AudioManagerController* sound = hub->GetAudioPoolController())
            sound->PlayCompleteSong(static_cast<int>(type));
    co_await engine::WaitForSeconds{PerformanceSeconds};

    const char* video = VideoOf(type);
    HubStory* story = HubStory::Current();
    // Without a video or a story no end event would arrive, so the next step is called directly.
    if (!video || !story) {
        AfterCutscene(tmpIndex);
        co_return;
    }
    story->SetIndexLastPlayedSong(tmpIndex);
    // Subscribed before the video starts, so its end cannot be missed. AfterCutscene works from
    // the index the event delivers, not from this routine's own.
    afterVideo =
        story->GetEventAfterVideoWeatherPlays().Subscribe([this](int index) { AfterCutscene(index); });
    story->PlayVideo(video, true, 0.0f);
}

void WindowMusicController::AfterCutscene(int index) {
    // Dropped first, so a later weather video does not run this song's effect again.
    afterVideo.Release();
    if (index < 0 || index >= static_cast<int>(songs.size())) {
        engine::Log::Warning("The weather video ended for no song (" + std::to_string(index) + ")",
                             &GetObject());
        // Even a bad index has to run the closing steps, or the hero would stay held with the
        // pause button and bag hidden.
        ClosingSteps();
        return;
    }
    effectRoutine = StartRoutine(EffectSequence(index));
}

engine::Routine WindowMusicController::EffectSequence(int index) {
    const Enums::TypeOgSong type = songs[static_cast<std::size_t>(index)].type;
    HubWindows* windows = HubWindows::Current();
    TeleportWindowController* balloon = windows ? windows->GetTeleportController() : nullptr;
    // Outside a lesson the wind song opens the balloon window straight away, except in the caves.
    // In a lesson the object is only activated here, and the window opens after the wait below.
    if (type == Enums::TypeOgSong::Windy && balloon) {
        balloon->GetObject().SetActive(true);
        HubWorld* hub = HubWorld::Current();
        if (!tutorialWasEnabled && !(hub && hub->CheckIfPlayerOnCaves())) balloon->OpenWindow();
    }
    engine::Log::Info("Song " + std::to_string(index) + " takes effect", &GetObject());
    RaiseWeatherEvent(type);
    ShowCamera(false);
    if (HeroBody* hero = HeroBody::Current()) hero->DisableInstruments();
    if (!tutorialWasEnabled) {
        ClosingSteps();
        co_return;
    }
    co_await engine::WaitForSeconds{AfterTutorialWait};
    // The wind lesson ends in the balloon window instead of ClosingSteps. The music, the lesson
    // flag and the hold are settled here, while the calls that bring back the pause button, bag
    // and journal are left out.
    if (type == Enums::TypeOgSong::Windy && balloon) {
        balloon->GetObject().SetActive(true);
        balloon->OpenWindowOnlyJungleZone();
        hold.Hold();
        HubHud* hud = HubHud::Current();
        if (engine::Object* joystick = hud ? hud->GetJoystickCanvas() : nullptr) joystick->SetActive(false);
        ResumeMusic();
        tutorialWasEnabled = false;
        hold.Release();
        co_return; // the balloon window owns the hero, the pause button and the bag now
    }
    if (HeroBody* hero = HeroBody::Current()) hero->SurpriseAfterSong();
    // With the wait above, the hero is released 1 + 4 = 5 seconds after the weather event in the
    // lessons that end here.
    co_await engine::WaitForSeconds{SurpriseSeconds};
    if (HubStory* story = HubStory::Current()) story->HighlightJournalElementNewSong();
    ClosingSteps();
}

// The common ending of a performance. It undoes what PlayedSongSequence set up, and clears
// tutorialWasEnabled so that the next song is not treated as a lesson.
void WindowMusicController::ClosingSteps() {
    if (HubHud* hud = HubHud::Current()) {
        hud->ActivatePauseWindowAndBag();
        hud->ActivateJournal();
    }
    hold.Release();
    ResumeMusic();
    tutorialWasEnabled = false;
}
// <<< song

// tutorial >>>
void WindowMusicController::OpenTutorialSong(Enums::TypeOgSong songToLearn, Enums::TypeOfInstrument type,
                                             std::shared_ptr<ItemData> item) {
    const std::shared_ptr<engine::Sprite> picture = PictureOf(item);
    for (const engine::Ref<MusicColumn>& column : Columns)
        if (MusicColumn* shown = column.Get()) shown->ClearTutorial(picture);
    // Set before SetUpWindow, which reads it to decide whether to clear the columns again.
    showingTutorial = true;
    tutorialWasEnabled = true;
    LockColumns(true);
    // The item is passed as a copy here because it is still needed for the move below.
    SetUpWindow(type, item);
    Intrument = type;
    instrument = std::move(item);
    songToLearnTutorial = songToLearn;
    // Blocks both play and close until TutorialSequence has shown the last note.
    playingPlayerSong = true;
    engine::Log::Info("The song tutorial opens: song " + std::to_string(static_cast<int>(songToLearn)) +
                          " on instrument " + std::to_string(static_cast<int>(type)),
                      &GetObject());
    tutorialRoutine = StartRoutine(TutorialSequence(songToLearn));
}

engine::Routine WindowMusicController::TutorialSequence(Enums::TypeOgSong songToLearn) {
    const std::string shown =
        songs.empty() ? std::string() : songs[static_cast<std::size_t>(SongIndexOf(songToLearn))].combination;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        co_await engine::WaitForSeconds{DemonstrationStep};
        MusicColumn* column = Columns[i].Get();
        // A combination shorter than the row of columns leaves the rest untouched, though each
        // still takes its half second. An empty song list demonstrates nothing.
        if (!column || i >= shown.size()) continue;
        // Only the column being shown is opened, and only for this one call, so the player cannot
        // move notes during the demonstration.
        column->canChangeNotes = true;
        // Digits count from 1 and the argument from 0, so '3' selects 2.
        column->SelectNoteTutorial(shown[i] - '1');
        column->canChangeNotes = false;
    }
    playingPlayerSong = false;
    LockColumns(false);
    if (HubStory* story = HubStory::Current()) story->GetOnTutorialTeleportOpened().Invoke();
}
// <<< tutorial
