#include "activities/music/WindowMusicController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/MusicController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include <string>
#include <utility>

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

void WindowMusicController::OpenTutorialSong(Enums::TypeOgSong song, Enums::TypeOfInstrument type,
                                             std::shared_ptr<ItemData> item) {
    instrumentType = type;
    instrument = std::move(item);
    engine::Log::Info("The song tutorial opens: song " + std::to_string(static_cast<int>(song)) +
                          " on instrument " + std::to_string(static_cast<int>(type)),
                      &GetObject());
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

// opening >>>
void WindowMusicController::SetUpWindow(Enums::TypeOfInstrument type, std::shared_ptr<ItemData> item) {
    HeroControl* hero = HeroControl::Current();
    if (isItOpen || (hero && !hero->GetCanOpenSpecialObjects())) return;
    instrumentType = type;
    instrument = std::move(item);
    isItOpen = true;
    HubWorld* hub = HubWorld::Current();
    if (hub)
        if (MusicController* music = hub->GetMusicController()) music->StopMusic();
    hold.Hold();
    if (hub) HubHud::Current()->DeactivatePauseWindowAndBag();
}

void WindowMusicController::CloseWindow() {
    if (!isItOpen) return;
    isItOpen = false;
    hold.Release();
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}
// <<< opening
