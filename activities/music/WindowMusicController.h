#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include "player/HeroHold.h"
#include <memory>

class ItemData;

// The song composer window, as much of it as the foundation, player and world rely on: the weather
// events a played song raises after its video, and the four stop events timeToStop seconds later.
// The events are static so environment code can listen without holding the window.
class WindowMusicController final : public engine::Component {
public:
    float timeToStop = 5.0f; // seconds from a weather song's effect to the stop events
    // opening >>>
    static constexpr const char* HeroKey = "windowmusiccontroller";
    bool isItOpen = false;
    Enums::TypeOfInstrument instrumentType = Enums::TypeOfInstrument::Ukelele;
    std::shared_ptr<ItemData> instrument;
    // Opens the composer for an instrument while the hero may open special objects: the music
    // stops, the hero is held and the pause button and bag hide until it closes.
    void SetUpWindow(Enums::TypeOfInstrument type, std::shared_ptr<ItemData> item);
    void CloseWindow();
    // The tutorial of a song for a newly given instrument. Until the composer's tutorial exists it
    // is logged, and the instrument is remembered as the one offered.
    void OpenTutorialSong(Enums::TypeOgSong song, Enums::TypeOfInstrument type,
                          std::shared_ptr<ItemData> item);
    // <<< opening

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

private:
    engine::Routine StopAfterDelay();

    HeroHold hold{HeroKey};
};
