/*
 * Turns a song into the weather event of its kind and raises the stop events timeToStop seconds
 * later. RaiseWeatherEvent starts StopAfterDelay as a routine, which waits and then calls
 * RaiseWeatherStopEvents. Nothing records which song was played, so the stop side raises the same
 * four events whatever started it.
 */
#include "activities/WindowMusicController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include <string>

void WindowMusicController::RaiseWeatherEvent(Enums::TypeOgSong song) {
    switch (song) {
    case Enums::TypeOgSong::Rain:
        RainEvent.Invoke();
        break;
    case Enums::TypeOgSong::Heat:
        HeatEvent.Invoke();
        break;
    case Enums::TypeOgSong::Windy:
        WindyEvent.Invoke();
        break;
    case Enums::TypeOgSong::Fog:
        FogEvent.Invoke();
        break;
    case Enums::TypeOgSong::Earthquake:
        EarthquakeEvent.Invoke();
        break;
    default:
        engine::Log::Warning("WindowMusicController: unknown song type " +
                                 std::to_string(static_cast<int>(song)),
                             &GetObject());
        // Leaving here keeps an unknown value from scheduling a stop for weather that was not
        // started.
        return;
    }
    // Each song schedules its own stop, so a second song does not put off the first one's.
    StartRoutine(StopAfterDelay());
}

void WindowMusicController::RaiseWeatherStopEvents() {
    RainEventStop.Invoke();
    HeatEventStop.Invoke();
    WindyEventStop.Invoke();
    FogEventStop.Invoke();
}

engine::Routine WindowMusicController::StopAfterDelay() {
    co_await engine::WaitForSeconds{timeToStop};
    RaiseWeatherStopEvents();
}
