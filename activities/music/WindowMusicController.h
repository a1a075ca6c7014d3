#pragma once
#include "activities/music/AvalibleSongs.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include "foundation/ui/WindowSession.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
class ItemData;
class MusicColumn;
class SaveData;
class TweenUtilities;
class WindowManager;

// The song composer: one note per column, played back column by column, recognised among the
// songs and answered with the song's weather. It also teaches the songs in a tutorial. The weather
// events are static so environment code can listen without holding the window.
class WindowMusicController final : public engine::Component {
public:
    using AvalibleSongs = ::AvalibleSongs;

    static constexpr const char* HeroKey = "windowmusiccontroller";
    // The songs of the "Songs" section of the journal.
    static constexpr int SongsForTheSection = 5;

    std::vector<AvalibleSongs> songs;              // in priority order for recognition
    std::vector<engine::Ref<MusicColumn>> Columns; // left to right, the playback order
    engine::Ref<WindowManager> Window;
    engine::Ref<engine::ui::Image> InstrumentIcon;
    engine::Ref<TweenUtilities> tweenPlayButton;
    float Tempo = 1.0f;      // seconds per column
    float timeToStop = 5.0f; // seconds from a weather song's effect to the stop events
    Enums::TypeOfInstrument Intrument = Enums::TypeOfInstrument::Ukelele;
    std::shared_ptr<ItemData> instrument; // the item the window was opened with
    bool playingPlayerSong = false;       // play and close are refused
    bool showingTutorial = false;
    bool tutorialWasEnabled = false;
    Enums::TypeOgSong songToLearnTutorial = Enums::TypeOgSong::Rain;
    bool songClosing = false;
    bool windowOpen = false;

    // Opens the composer for an instrument while the hero may open special objects: the music
    // stops, the hero is held and the pause button and bag hide until it closes.
    void SetUpWindow(Enums::TypeOfInstrument type, std::shared_ptr<ItemData> item);
    void PlaySong();
    void HideWindow();
    void CheckEffect(const std::string& comToCheck);
    // The played combination so far: a column's row number, "0" untouched, nothing when emptied.
    std::string Combination() const;

    // One record per song in the save, then the records applied.
    void CheckSongsUnlocket();
    void CheckForSongs();
    void unlockSong(int songIndex);
    void unlockSong(Enums::TypeOgSong songToUnlock);
    void UnlockAllSongs();
    // Teaches a song: demonstrated note by note, then only that song is accepted.
    void OpenTutorialSong(Enums::TypeOgSong songToLearn, Enums::TypeOfInstrument type,
                          std::shared_ptr<ItemData> item);
    void PlayedASong(int tmpIndex);
    void AfterCutscene(int index);
    // The first song of that type; the first song when none has it.
    int SongIndexOf(Enums::TypeOgSong type) const;

    static inline engine::Event<> RainEvent;
    static inline engine::Event<> HeatEvent;
    static inline engine::Event<> WindyEvent;
    static inline engine::Event<> FogEvent;
    static inline engine::Event<> EarthquakeEvent;

    static inline engine::Event<> RainEventStop;
    static inline engine::Event<> HeatEventStop;
    static inline engine::Event<> WindyEventStop;
    static inline engine::Event<> FogEventStop;

    // What follows a weather song's video: the song's event at once, then every stop event after
    // timeToStop, whichever song it was. Tests call it to stand in for a played song.
    void RaiseWeatherEvent(Enums::TypeOgSong song);
    // The four stop events, in the order rain, heat, wind, fog.
    static void RaiseWeatherStopEvents();
    // The event a song raises; none for a value that names no song.
    static engine::Event<>* WeatherEventOf(Enums::TypeOgSong song);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine StopAfterDelay();
    engine::Routine TempoSequence();
    engine::Routine ErrorAnswer();
    engine::Routine CloseSequence();
    engine::Routine PlayedSongSequence(int tmpIndex);
    engine::Routine EffectSequence(int index);
    engine::Routine TutorialSequence(Enums::TypeOgSong songToLearn);
    void FinishClose();
    void ClosingSteps();
    void LockColumns(bool locked);
    void TintColumns(float r, float g, float b);
    bool OnTower() const;
    void ReleaseEverything();

    HeroHold hold{HeroKey};
    WindowSession maps{""}; // the interface's map alone: the hero is held by `hold` above
    engine::Subscription closeInput;
    engine::Subscription afterVideo;
    engine::Subscription slotLoaded;
    engine::Subscription recordApplied;
    engine::RoutineSlot tempoRoutine;
    engine::RoutineSlot closeRoutine;
    engine::RoutineSlot songRoutine;
    engine::RoutineSlot effectRoutine;
    engine::RoutineSlot tutorialRoutine;
};
